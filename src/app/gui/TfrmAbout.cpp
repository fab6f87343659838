/*
 * Shows a fixed-size about dialog laid out by hand at absolute positions: a title drawn as two
 * offset copies to give a shadow, a link label, a read-only text box and an OK button, centred on
 * the primary screen. The text is filled in on each showing from the product name, the version and
 * the regional formats in use, with a note when the database's regional record has the source
 * MachineUnsure. A left click on the link label is caught by the dialog's event filter and calls
 * OpenWebSite.
 */
#include "app/gui/TfrmAbout.h"

#include "platform/AppPaths.h"
#include "platform/Regional.h"
#include "data/Database.h"
#include "data/RegionalRecord.h"
#include "platform/ShellServices.h"
#include "platform/gui/WidgetLook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Bold pixel-sized Arial in the given colour; adjustSize makes the label fit its text, so the
// caller can place the next label by this one's height.
QLabel* titleLabel(QWidget* parent, const QString& text, int pixelSize, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

// The region whose formats the company file keeps, with a date and an amount in them.
QStringList RegionalFormatsLines()
{
    // A fixed sample date and time and the amount 1234.5 are run through the current formats, so
    // the user sees how dates and money will look.
    const Regional::Formats formats = Regional::CurrentFormats();
    QStringList lines{QStringLiteral("Regional formats of the company data:"),
                      Regional::RegionDisplayName(formats.region),
                      Regional::FormatDateTime(Regional::WallClock(QDate(2026, 12, 14), QTime(9, 0))),
                      Regional::CurrencyText(1234.5)};
    // Only the note needs the file; the formats in use are shown without it.
    std::optional<RegionalRecord> record;
    // The database is opened only for the note; if opening or reading it raises the program's
    // error type, the error is caught here and only the note is left out.
    try {
        Connection db = OpenDatabase();
        record = ReadRegionalRecord(db);
    } catch (const VelmarError&) {
    }
    if (record && record->source == FormatsSource::MachineUnsure)
        lines << QString()
              << QStringLiteral("Some dates stored before these formats were recorded may have been "
                                "written under other regional settings.");
    return lines;
}

} // namespace

TfrmAbout::TfrmAbout(AppState& /*state*/, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Fixed at 305 by 337; every position below is worked out from these two numbers.
    setFixedSize(305, 337);

    // The grey copy two pixels down and right of the navy one makes the shadow.
    QLabel* shadow = titleLabel(this, QStringLiteral("Morvane"), 27, Qt::gray);
    shadow->setObjectName(QStringLiteral("lblTitleShadow"));
    // Two pixels right and down of the title placed next, which is created after it and so drawn
    // on top.
    shadow->move(26, 22);
    QLabel* title = titleLabel(this, QStringLiteral("Morvane"), 27, QColor(0, 0, 128));
    title->setObjectName(QStringLiteral("lblTitle"));
    title->move(24, 20);
    QLabel* software = titleLabel(this, QStringLiteral("Software"), 19, QColor(0, 0, 128));
    software->setObjectName(QStringLiteral("lblSoftware"));
    software->move(24, 20 + title->height());

    lblAuthorWebsite = new QLabel(this);
    lblAuthorWebsite->setObjectName(QStringLiteral("lblAuthorWebsite"));
    QFont linkFont = lblAuthorWebsite->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    lblAuthorWebsite->setFont(linkFont);
    QPalette linkPalette = lblAuthorWebsite->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    lblAuthorWebsite->setPalette(linkPalette);
    lblAuthorWebsite->setCursor(Qt::PointingHandCursor);
    lblAuthorWebsite->installEventFilter(this);
    // Placed 14 pixels under the Software label, which itself sits under the title by the title's
    // height.
    lblAuthorWebsite->setGeometry(24, software->geometry().bottom() + 14, 257, 20);

    const int boxTop = lblAuthorWebsite->geometry().bottom() + 10;
    txtAboutInfo = new QPlainTextEdit(this);
    txtAboutInfo->setObjectName(QStringLiteral("txtAboutInfo"));
    ShowReadOnly(txtAboutInfo);
    txtAboutInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Fills down to 54 pixels above the bottom, leaving room for the OK button; e.g. with boxTop
    // at 110 the box is 337 - 110 - 54 = 173 pixels tall.
    txtAboutInfo->setGeometry(24, boxTop, 257, 337 - boxTop - 54);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // 24 pixels in from the right edge and 42 up from the bottom: x = 196, y = 295.
    btnOK->setGeometry(305 - 24 - 85, 337 - 42, 85, 28);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the primary screen's available area; with no primary screen the dialog keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // Texts are filled before the base handler so they are current as the dialog appears; focus
    // then goes to OK so Enter closes it.
    pShowFormInformation();
    QDialog::showEvent(event);
    btnOK->setFocus();
}

void TfrmAbout::pShowFormInformation()
{
    const QString company = QLatin1String(kCompanyName);
    setWindowTitle(QStringLiteral("About ") + ProductName());
    btnOK->setToolTip(QStringLiteral("Close"));
    btnOK->setStatusTip(QStringLiteral("Close"));
    lblAuthorWebsite->setText(QStringLiteral("Visit ") + company);
    const QString linkHint = QStringLiteral("Click to visit ") + company + QStringLiteral(" Website.");
    lblAuthorWebsite->setToolTip(linkHint);
    lblAuthorWebsite->setStatusTip(linkHint);
    QStringList lines{company, QString(), QStringLiteral("Product Information:"), ProductName(),
                      QStringLiteral("Version ") + VersionText()};
    lines << QString() << RegionalFormatsLines();
    txtAboutInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the link label opens the site, and that event is consumed;
    // every other event goes to the base filter.
    if (watched == lblAuthorWebsite && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblAuthorWebsiteClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::lblAuthorWebsiteClick()
{
    OpenWebSite();
}
