#include "app/gui/messageboxprompt.h"

#include "model/appstate.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWindow>

namespace {

// The window a box or dialog is shown over. A window that deletes itself when it
// closes (the update check closes by itself a moment after it ends) would take a
// dialog shown over it along, while the dialog still runs: such a dialog goes over
// the window beneath instead, or stands alone.
QWidget* dialogParent()
{
    QWidget* window = QApplication::activeWindow();
    while (window && window->testAttribute(Qt::WA_DeleteOnClose))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

// Messages carry names, codes and paths from files and the network: shown as plain
// text, so that markup in them is never a live link, bold text or a local image.
void plainBox(QMessageBox& box, const QString& text)
{
    box.setWindowTitle(QString());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

} // namespace

void placeOverAsker(QWidget& box)
{
    QWidget* asking = QApplication::activeWindow();
    if (box.parentWidget() || !asking || !asking->windowHandle())
        return;
    box.winId(); // the box's own window, to which the placement belongs
    box.windowHandle()->setTransientParent(asking->windowHandle());
}

void MessageBoxPrompt::message(const QString& text, Icon icon)
{
    if (m_app.Flag_CmdQuit) {
        m_console.message(text, icon);
        return;
    }
    QMessageBox box(dialogParent());
    placeOverAsker(box);
    plainBox(box, text);
    box.setIcon(icon == Icon::Warning ? QMessageBox::Warning
                : icon == Icon::Question ? QMessageBox::Question
                                         : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool MessageBoxPrompt::askYesNo(const QString& question)
{
    if (m_app.Flag_CmdQuit)
        return m_console.askYesNo(question);
    QMessageBox box(dialogParent());
    placeOverAsker(box);
    plainBox(box, question);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString MessageBoxPrompt::chooseOpenFile(const QString& filter, const QString& initialDir)
{
    if (m_app.Flag_CmdQuit)
        return m_console.chooseOpenFile(filter, initialDir);
    return QFileDialog::getOpenFileName(dialogParent(), QString(), initialDir, filter);
}

QString MessageBoxPrompt::chooseOpenFileTitled(const QString& title, const QString& filter, const QString& initialDir)
{
    // Shown in "--quit" runs too: the import dialog is where a command-line run takes its file from.
    return QFileDialog::getOpenFileName(dialogParent(), title, initialDir, filter);
}

QString MessageBoxPrompt::chooseSaveFile(const QString& suggestedName, const QString& initialDir)
{
    if (m_app.Flag_CmdQuit)
        return m_console.chooseSaveFile(suggestedName, initialDir);
    const QString start = initialDir.isEmpty() ? suggestedName : initialDir + u'/' + suggestedName;
    return QFileDialog::getSaveFileName(dialogParent(), QString(), start);
}
