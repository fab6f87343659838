/*
 * A modal dialog for editing the current document's notes as plain text. It loads the notes from
 * AppState through LongText::ToWidget. The OK button appears only after the text changes. On OK,
 * it stores the text through LongText::ForSave, sets dataChanged and accepts. Cancel and Escape
 * reject and leave the stored notes untouched.
 */
#include "documents/gui/TfrmInvoiceNotes.h"

#include "documents/AppState.h"
#include "catalogs/gui/CommandIcons.h"
#include "data/LongText.h"
#include "documents/EditorRules.h"
#include "documents/gui/DialogCommands.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

TfrmInvoiceNotes::TfrmInvoiceNotes(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmInvoiceNotes"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QString document = DocumentName(state.currentDocument.Header);
    setWindowTitle(document + QStringLiteral(" Notes"));

    const DialogCommands commands = MakeDialogCommands(this, QStringLiteral("Add notes to ") + document,
                                                       QStringLiteral("Cancel changes to notes"));
    tlbtnOK = commands.ok;
    tlbtnCancel = commands.cancel;
    // Only OK needs a handler here, because the shared builder already connects Cancel to reject.
    connect(tlbtnOK, &QAction::triggered, this, &TfrmInvoiceNotes::tlbtnOKClick);

    txtInvoiceNotes = new QPlainTextEdit(this);
    txtInvoiceNotes->setObjectName(QStringLiteral("txtInvoiceNotes"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    txtInvoiceNotes->setFont(font);
    txtInvoiceNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetHint(txtInvoiceNotes, QStringLiteral("Add notes to ") + document);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(commands.bar);
    layout->addWidget(txtInvoiceNotes);

    txtInvoiceNotes->setPlainText(LongText::ToWidget(state.currentDocument.Notes));
    // The cursor starts at the end, so typing continues after the existing notes.
    txtInvoiceNotes->moveCursor(QTextCursor::End);
    txtInvoiceNotes->setFocus();
    // While OK is hidden, Qt also disables the action, so Ctrl+Return cannot accept an unchanged
    // text.
    tlbtnOK->setVisible(false);
    connect(txtInvoiceNotes, &QPlainTextEdit::textChanged, this, [this] { tlbtnOK->setVisible(true); });
    setFixedSize(671, 447);
}

void TfrmInvoiceNotes::tlbtnOKClick()
{
    QString& notes = m_state.currentDocument.Notes;
    // ForSave receives the stored notes and the edited text, and its result replaces the stored
    // notes.
    notes = LongText::ForSave(notes, txtInvoiceNotes->toPlainText());
    m_state.dataChanged = true;
    accept();
}
