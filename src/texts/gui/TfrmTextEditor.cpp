/*
 * Edits the title and body of one stored text document, a contract or a warranty, chosen once from
 * the shared state when the dialog is built. The constructor makes the commands and widgets, and
 * fillOnFirstShow loads the stored document into them. Every edit runs pEnableSavebtn, which
 * compares the widgets with the last stored copy to enable Save and with the print conditions to
 * enable the print commands. pSaveContract replaces that stored copy only when the guarded save
 * succeeds. settleUnsavedChanges and printText build on the same comparison and flags.
 */
#include "texts/gui/TfrmTextEditor.h"

#include "documents/AppState.h"
#include "platform/Guard.h"
#include "platform/PromptService.h"
#include "platform/ShellServices.h"
#include "catalogs/gui/CommandIcons.h"
#include "catalogs/gui/ListPrinting.h"
#include "data/LongText.h"
#include "platform/gui/TextLimit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The windowMode value printText stores before printing: one for a contract, the other for a
// warranty.
constexpr int kContractMode = 5;
constexpr int kWarrantyMode = 6;
// The most characters the title takes from typing; fillOnFirstShow raises the widget's limit when
// the stored title is longer.
constexpr int kTitleLength = 45;

} // namespace

// The kind is fixed here from state.contractMode and never changes afterwards; the widgets stay
// empty until fillOnFirstShow runs.
TfrmTextEditor::TfrmTextEditor(AppState& state, QWidget* parent)
    : CatalogListDialog(parent), m_state(state),
      m_kind(state.contractMode ? TextKind::Contract : TextKind::Warranty)
{
    setObjectName(QStringLiteral("frmTextEditor"));
    setWindowTitle(kindName() + QStringLiteral(" Writer"));
    setModal(true);

    // Must run before the toolbar is filled below, since that reads the m_act* pointers this sets.
    buildCommands();

    m_txtContractWarrantyName = new QLineEdit(this);
    m_txtContractWarrantyName->setObjectName(QStringLiteral("txtContractWarrantyName"));
    SetTextLimit(m_txtContractWarrantyName, kTitleLength);
    auto* title = new QLabel(QStringLiteral("Title: "), this);
    title->setObjectName(QStringLiteral("lblContractWarrantyName"));
    title->setBuddy(m_txtContractWarrantyName);

    m_txtTextEditor = new QPlainTextEdit(this);
    m_txtTextEditor->setObjectName(QStringLiteral("txtTextEditor"));
    m_txtTextEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus instead of inserting a tab character, so the tab order set below also leads
    // out of the body.
    m_txtTextEditor->setTabChangesFocus(true);
    QFont body(QStringLiteral("Arial"));
    body.setPixelSize(13);
    m_txtTextEditor->setFont(body);

    // Both fields report each edit, so typing the original text back disables Save again.
    connect(m_txtContractWarrantyName, &QLineEdit::textChanged, this, &TfrmTextEditor::pEnableSavebtn);
    connect(m_txtTextEditor, &QPlainTextEdit::textChanged, this, &TfrmTextEditor::pEnableSavebtn);

    auto* layout = new QVBoxLayout(this);
    auto* bar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarTextEditor"));
    bar->addAction(m_actClose);
    bar->addSeparator();
    bar->addAction(m_actSave);
    bar->addSeparator();
    bar->addAction(m_actPrintPreview);
    bar->addAction(m_actPrint);
    bar->addSeparator();
    bar->addAction(m_actHelp);
    layout->setMenuBar(bar);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addWidget(m_txtContractWarrantyName, 1);
    layout->addLayout(titleRow);
    layout->addWidget(m_txtTextEditor, 1);

    setTabOrder(m_txtContractWarrantyName, m_txtTextEditor);
    setMinimumSize(520, 400);
    resize(760, 640);
}

QString TfrmTextEditor::kindName() const
{
    return m_kind == TextKind::Contract ? QStringLiteral("Contract") : QStringLiteral("Warranty");
}

void TfrmTextEditor::buildCommands()
{
    using CommandIcons::Kind;
    using CommandIcons::makeAction;
    m_actClose = makeAction(this, QStringLiteral("actClose"), QStringLiteral("Close"), QStringLiteral("Close"),
                            Kind::Close);
    m_actSave = makeAction(this, QStringLiteral("actSave"), QStringLiteral("Save"), QString(), Kind::Save);
    m_actPrintPreview = makeAction(this, QStringLiteral("actPrintPreview"), QStringLiteral("Print Preview"),
                                   QString(), Kind::PrintPreview);
    m_actPrint = makeAction(this, QStringLiteral("actPrint"), QStringLiteral("Print"), QString(), Kind::Print);
    m_actHelp = makeAction(this, QStringLiteral("actHelp"), QStringLiteral("Help"), QStringLiteral("Open Help"),
                           Kind::Help);

    connect(m_actClose, &QAction::triggered, this, &QWidget::close);
    // Saves only while the action is enabled, that is, while the last pEnableSavebtn found a
    // change.
    connect(m_actSave, &QAction::triggered, this, [this] {
        if (m_actSave->isEnabled())
            pSaveContract();
    });
    connect(m_actPrintPreview, &QAction::triggered, this, [this] { printText(true); });
    connect(m_actPrint, &QAction::triggered, this, [this] { printText(false); });
    connect(m_actHelp, &QAction::triggered, this, [] { OpenHelpFile(); });
}

// Rebuilds the window title and every hint from kindName, so all of them name the same kind.
void TfrmTextEditor::pShowFormInformation()
{
    const QString kind = kindName();
    setWindowTitle(kind + QStringLiteral(" Writer"));
    SetHint(m_txtContractWarrantyName, QStringLiteral("Enter a title for ") + kind);
    SetHint(m_txtTextEditor, QStringLiteral("Edit ") + kind);
    SetHint(m_actSave, QStringLiteral("Save changes to ") + kind);
    SetHint(m_actPrintPreview, QStringLiteral("Print Preview ") + kind);
    SetHint(m_actPrint, QStringLiteral("Print ") + kind);
}

// Signals are blocked while filling, so pEnableSavebtn is called once at the end to set the
// commands for the loaded text.
void TfrmTextEditor::fillOnFirstShow()
{
    pShowFormInformation();
    m_stored = LoadTextDocument(m_kind);
    // The baseline is the body in the form the widget shows, so an untouched body compares equal
    // in isChanged.
    m_storedBodyShown = LongText::ToWidget(m_stored.body);
    {
        // Filling is not a change.
        const QSignalBlocker titleQuiet(m_txtContractWarrantyName);
        const QSignalBlocker bodyQuiet(m_txtTextEditor);
        // A longer stored title is shown whole; the limit holds typing only.
        m_txtContractWarrantyName->setMaxLength(qMax(kTitleLength, int(m_stored.title.size())));
        m_txtContractWarrantyName->setText(m_stored.title);
        m_txtTextEditor->setPlainText(m_storedBodyShown);
    }
    m_txtTextEditor->setFocus();
    m_actPrintPreview->setVisible(true);
    pEnableSavebtn();
}

bool TfrmTextEditor::isChanged() const
{
    // The title is compared as stored; the body is compared with its widget form.
    return m_txtContractWarrantyName->text() != m_stored.title ||
           m_txtTextEditor->toPlainText() != m_storedBodyShown;
}

void TfrmTextEditor::pEnableSavebtn()
{
    // A change of the title counts as much as one of the body.
    m_actSave->setEnabled(isChanged());
    // Preview needs only printing to be available; Print also needs a body that is not empty.
    const bool canPrint = ListPrinting::available(m_state);
    m_actPrint->setEnabled(canPrint && !m_txtTextEditor->toPlainText().isEmpty());
    m_actPrintPreview->setEnabled(canPrint);
}

bool TfrmTextEditor::pSaveContract()
{
    StoredTextDocument text;
    text.title = m_txtContractWarrantyName->text();
    // The new body is made from the stored one and the edited text, so ForSave sees both.
    text.body = LongText::ForSave(m_stored.body, m_txtTextEditor->toPlainText());
    // Marked as saved only once the database has it; after an error Save stays enabled.
    const bool saved = Guarded([&] { SaveTextDocument(m_kind, text); });
    if (saved) {
        // Both baselines move to what was written, so isChanged turns false and Save is disabled
        // by the call below.
        m_stored = text;
        m_storedBodyShown = LongText::ToWidget(text.body);
        m_state.dataChanged = true;
    }
    // Runs even after a failed save, so the commands reflect the unchanged baseline.
    pEnableSavebtn();
    return saved;
}

bool TfrmTextEditor::settleUnsavedChanges()
{
    // True when nothing changed, or else whatever AskToSaveChanges returns; the save lambda passes
    // on pSaveContract's result.
    return !isChanged() ||
           AskToSaveChanges(QStringLiteral("Save changes to ") + kindName() + QLatin1Char('?'), [this] { return pSaveContract(); });
}

void TfrmTextEditor::printText(bool preview)
{
    QAction* command = preview ? m_actPrintPreview : m_actPrint;
    // Same guard as Save: a disabled command does nothing.
    if (!command->isEnabled())
        return;
    // Set before the run, which receives m_state and so sees the mode of this dialog's kind.
    m_state.windowMode = m_kind == TextKind::Contract ? kContractMode : kWarrantyMode;
    // The saved text prints, not what the window shows unsaved.
    Guarded([this, preview] { ListPrinting::run(m_state, preview); });
}
