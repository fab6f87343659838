/*
 * A preview window that shows the laid-out pages of one print request, one at a time, inside a
 * gray scroll area, with commands to close, print again, e-mail, zoom, and page back and forth.
 * The pages are moved in at construction and never changed afterwards; m_currentPage, counted from
 * 1, picks the page that is handed to the view. Every page change goes through pSelectAPageToView,
 * which shows the page and then sets the paging commands for the new position. Print and E-mail
 * call functions the creator supplied, so the window itself does not know how a request is printed
 * or sent.
 */
#include "printing/gui/TfrmPrntPreview.h"

#include "platform/Guard.h"
#include "platform/gui/ThemeIcons.h"
#include "printing/gui/PreviewPageView.h"

#include <QAction>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The wheel neither scrolls nor zooms the preview, over the page or over a scroll bar.
class PreviewScrollArea : public QScrollArea {
public:
    // The scroll bars receive their own wheel events, so each needs this filter beside the
    // wheelEvent override.
    explicit PreviewScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        horizontalScrollBar()->installEventFilter(this);
        verticalScrollBar()->installEventFilter(this);
    }

protected:
    // Accepting the event keeps it from passing on to the parent widgets.
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true drops the wheel event before the scroll bar sees it; every other event
        // passes through.
        if (event->type() == QEvent::Wheel)
            return true;
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

TfrmPrntPreview::TfrmPrntPreview(const QString& caption, DisplayDocument pages, std::function<void()> print,
                                 QWidget* parent, std::function<void()> email)
    : QDialog(parent), m_pages(std::move(pages)), m_print(std::move(print)), m_email(std::move(email))
{
    setObjectName(QStringLiteral("frmPrntPreview"));
    setWindowTitle(caption);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    QToolBar* toolBar = CommandIcons::makeToolBar(this, QStringLiteral("ToolBarPrintPreview"));
    using CommandIcons::Kind;
    m_actClose = makeAction(QStringLiteral("actClose"), QStringLiteral("Close"), Kind::Close);
    m_actPrint = makeAction(QStringLiteral("actPrint"), QStringLiteral("Print"), Kind::Print);
    m_actEmail = makeAction(QStringLiteral("actEmail"), QStringLiteral("E-mail"), Kind::Email);
    m_actZoomIn = makeAction(QStringLiteral("actZoomIn"), QStringLiteral("Zoom In"), Kind::ZoomIn);
    m_actZoomOut = makeAction(QStringLiteral("actZoomOut"), QStringLiteral("Zoom Out"), Kind::ZoomOut);
    m_actPreviousPage = makeAction(QStringLiteral("actPreviousPage"), QStringLiteral("Previous Page"), Kind::PreviousPage);
    m_actNextPage = makeAction(QStringLiteral("actNextPage"), QStringLiteral("Next Page"), Kind::NextPage);
    toolBar->addAction(m_actClose);
    toolBar->addSeparator();
    toolBar->addAction(m_actPrint);
    // Only a document goes to a customer.
    if (m_email)
        toolBar->addAction(m_actEmail);
    // The action exists even without `email`, so its connection and hint below need no check;
    // disabled, it cannot be triggered.
    m_actEmail->setEnabled(bool(m_email));
    toolBar->addSeparator();
    toolBar->addAction(m_actZoomIn);
    toolBar->addAction(m_actZoomOut);
    toolBar->addSeparator();
    toolBar->addAction(m_actPreviousPage);
    toolBar->addAction(m_actNextPage);

    m_scrollBox = new PreviewScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBoxPrintPreview"));
    // The Dark role, set to a middle gray, fills the area around the page.
    m_scrollBox->setBackgroundRole(QPalette::Dark);
    QPalette palette = m_scrollBox->palette();
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    m_scrollBox->setPalette(palette);
    m_scrollBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new PreviewPageView;
    // setWidget hands ownership of the page view to the scroll area.
    m_scrollBox->setWidget(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_scrollBox, 1);

    connect(m_actClose, &QAction::triggered, this, &QDialog::accept);
    connect(m_actPrint, &QAction::triggered, this, &TfrmPrntPreview::actPrintExecute);
    connect(m_actEmail, &QAction::triggered, this, &TfrmPrntPreview::actEmailExecute);
    connect(m_actZoomIn, &QAction::triggered, this, &TfrmPrntPreview::actZoomInExecute);
    connect(m_actZoomOut, &QAction::triggered, this, &TfrmPrntPreview::actZoomOutExecute);
    connect(m_actPreviousPage, &QAction::triggered, this, &TfrmPrntPreview::actPreviousPageExecute);
    connect(m_actNextPage, &QAction::triggered, this, &TfrmPrntPreview::actNextPageExecute);

    // This size is the one the window takes when it leaves the maximized state.
    resize(900, 1000);
    setWindowState(Qt::WindowMaximized);
    // The first page is shown and the paging commands are set before the window opens.
    showCurrentPage();
    pShowFormInformation();
    pSetMenuButtons();
}

QAction* TfrmPrntPreview::makeAction(const QString& name, const QString& caption, CommandIcons::Kind kind)
{
    // No hint is set here; pShowFormInformation sets each action's hint afterwards.
    return CommandIcons::makeAction(this, name, caption, QString(), kind);
}

int TfrmPrntPreview::zoom() const
{
    return m_view->zoom();
}

void TfrmPrntPreview::pShowFormInformation()
{
    const std::pair<QAction*, const char*> hints[] = {
        {m_actClose, "Close Print Preview"},         {m_actPrint, "Print document"},
        {m_actEmail, "Send this document to the customer by e-mail"},
        {m_actZoomIn, "Zoom in document"},           {m_actZoomOut, "Zoom out document"},
        {m_actPreviousPage, "Preview Previous document"}, {m_actNextPage, "Preview Next document"},
    };
    for (const auto& [action, hint] : hints)
        SetHint(action, QString::fromLatin1(hint));
}

void TfrmPrntPreview::pSetMenuButtons()
{
    // With no pages or a single page there is nowhere to go. With three pages and page 3 shown,
    // Previous is enabled and Next disabled.
    if (pageCount() <= 1) {
        m_actPreviousPage->setEnabled(false);
        m_actNextPage->setEnabled(false);
        return;
    }
    m_actPreviousPage->setEnabled(m_currentPage > 1);
    m_actNextPage->setEnabled(m_currentPage < pageCount());
}

void TfrmPrntPreview::pSelectAPageToView(bool next)
{
    // At the first or last page the number stays the same, and the same page is shown again.
    if (!next && m_currentPage > 1)
        --m_currentPage;
    else if (next && m_currentPage < pageCount())
        ++m_currentPage;
    showCurrentPage();
    pSetMenuButtons();
}

void TfrmPrntPreview::showCurrentPage()
{
    // m_currentPage counts from 1, so page 1 is index 0; with no pages the view gets null. The
    // pointer stays valid because m_pages is not changed after construction.
    m_view->setPage(pageCount() > 0 ? &m_pages.pages[m_currentPage - 1] : nullptr);
}

void TfrmPrntPreview::actPrintExecute()
{
    // m_print may be empty; the call runs inside Guarded.
    Guarded([&] {
        if (m_print)
            m_print();
    });
}

void TfrmPrntPreview::actEmailExecute()
{
    Guarded([&] {
        if (m_email)
            m_email();
    });
}

void TfrmPrntPreview::actZoomInExecute()
{
    // Each step changes the zoom by 10.
    m_view->setZoom(m_view->zoom() + 10);
}

void TfrmPrntPreview::actZoomOutExecute()
{
    // Zoom out stops once the zoom is 10 or less: from 100 it steps down to 10 and no further.
    if (m_view->zoom() > 10)
        m_view->setZoom(m_view->zoom() - 10);
}

void TfrmPrntPreview::actPreviousPageExecute()
{
    pSelectAPageToView(false);
}

void TfrmPrntPreview::actNextPageExecute()
{
    pSelectAPageToView(true);
}
