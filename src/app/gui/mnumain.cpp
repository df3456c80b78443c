#include "app/gui/mnumain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <type_traits>

namespace {

// The Edit items act on the focused text control when nothing else takes them.
bool editFocusedText(const QString& item)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    auto apply = [&item](auto* edit) {
        if (item == QLatin1String("EditUndo")) edit->undo();
        else if (item == QLatin1String("EditCut")) edit->cut();
        else if (item == QLatin1String("EditCopy")) edit->copy();
        else if (item == QLatin1String("EditPaste")) edit->paste();
        else if (item == QLatin1String("EditClear")) {
            if (!edit->isReadOnly()) {
                if constexpr (std::is_same_v<decltype(edit), QLineEdit*>) {
                    edit->del();
                } else {
                    QTextCursor cursor = edit->textCursor();
                    cursor.removeSelectedText();
                    edit->setTextCursor(cursor);
                }
            }
        }
        else if (item == QLatin1String("EditSelectAll")) edit->selectAll();
        else return false;
        return true;
    };
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return apply(line);
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        return apply(text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return apply(plain);
    return false;
}

} // namespace

MnuMain::MnuMain(AppTexts::Lookup texts, QWidget* parent)
    : QMenuBar(parent), m_texts(std::move(texts))
{
    setObjectName(QStringLiteral("MnuMain"));
    // Menus stay where they are built, also on desktops with a global menu.
    setNativeMenuBar(false);
    Constructor();
}

void MnuMain::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MnuMain::Untitled0()
{
    const QString menu = QStringLiteral("FileMenu");
    addNamedMenu(menu, "MnuFile");
    addItem(menu, QStringLiteral("AppMnuImportGPX"), "ImportGPX");
    addSeparatorItem(menu, QStringLiteral("UntitledSeparator2"));
    addItem(menu, QStringLiteral("AppMnuGenerateStats"), "GenerateStats");
    addItem(menu, QStringLiteral("AppMnuFileAppExportCSV"), "ExportCSV");
    addSeparatorItem(menu, QStringLiteral("UntitledSeparator"));

    // The quit item has a shortcut only when its shortcut text names a key.
    const QString quitKey = AppTexts::Text(m_texts, "FileQuitShortcut");
    const QKeySequence quitShortcut = quitKey.isEmpty()
        ? QKeySequence() : QKeySequence(QStringLiteral("Ctrl+") + quitKey);
    QAction* quit = addItem(menu, QStringLiteral("FileQuit"), "FileQuit", quitShortcut);
    quit->setMenuRole(QAction::QuitRole);
}

void MnuMain::Untitled1()
{
    const QString menu = QStringLiteral("EditMenu");
    addNamedMenu(menu, "MnuEdit");
    addItem(menu, QStringLiteral("EditUndo"), "EditUndo", QKeySequence(QStringLiteral("Ctrl+Z")));
    addSeparatorItem(menu, QStringLiteral("UntitledMenu1"));
    addItem(menu, QStringLiteral("EditCut"), "EditCut", QKeySequence(QStringLiteral("Ctrl+X")));
    addItem(menu, QStringLiteral("EditCopy"), "EditCopy", QKeySequence(QStringLiteral("Ctrl+C")));
    addItem(menu, QStringLiteral("EditPaste"), "EditPaste", QKeySequence(QStringLiteral("Ctrl+V")));
    addItem(menu, QStringLiteral("EditClear"), "EditClear");
    addSeparatorItem(menu, QStringLiteral("UntitledMenu0"));
    addItem(menu, QStringLiteral("EditSelectAll"), "EditSelectAll", QKeySequence(QStringLiteral("Ctrl+A")));
}

void MnuMain::Untitled2()
{
    const QString menu = QStringLiteral("HelpMenu");
    addNamedMenu(menu, "MnuHelp");
    addItem(menu, QStringLiteral("MnuPrefs"), "Loc_MENU_Preferences");
    addItem(menu, QStringLiteral("AppMnuHelpAppLoc_MENU_CheckUpdate"), "Loc_MENU_CheckUpdate");
    addSeparatorItem(menu, QStringLiteral("UntitledSeparator0"));
    addItem(menu, QStringLiteral("MnuAbout"), "LocMnuAbout");
}

QMenu* MnuMain::addNamedMenu(const QString& name, const char* textName)
{
    auto* m = new QMenu(AppTexts::Text(m_texts, textName), this);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    addMenu(m);
    connect(m, &QMenu::aboutToShow, this, &MnuMain::prepareMenus);
    return m;
}

QAction* MnuMain::addItem(const QString& menuName, const QString& name, const char* textName,
                          const QKeySequence& shortcut)
{
    QMenu* m = menu(menuName);
    auto* action = new QAction(AppTexts::Text(m_texts, textName), m);
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    action->setShortcut(shortcut);
    m->addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { itemChosen(action); });
    return action;
}

QAction* MnuMain::addSeparatorItem(const QString& menuName, const QString& name)
{
    QAction* separator = menu(menuName)->addSeparator();
    separator->setObjectName(name);
    return separator;
}

QAction* MnuMain::item(const QString& name) const
{
    for (QAction* menuAction : actions()) {
        if (menuAction->objectName() == name)
            return menuAction;
        if (QMenu* m = menuAction->menu()) {
            for (QAction* a : m->actions()) {
                if (a->objectName() == name)
                    return a;
            }
        }
    }
    return nullptr;
}

QMenu* MnuMain::menu(const QString& name) const
{
    for (QAction* menuAction : actions()) {
        if (menuAction->objectName() == name)
            return menuAction->menu();
    }
    return nullptr;
}

QList<QAction*> MnuMain::items(const QString& menuName) const
{
    QMenu* m = menu(menuName);
    return m ? m->actions() : QList<QAction*>();
}

bool MnuMain::bind(const QString& itemName, QObject* context, Handler handler)
{
    QAction* action = item(itemName);
    if (!action || action->isSeparator() || action->menu())
        return false;
    m_bindings[action].append(Binding{context, std::move(handler)});
    return true;
}

void MnuMain::addEnableHandler(QObject* context, std::function<void()> handler)
{
    m_enableHandlers.append(EnableHandler{context, std::move(handler)});
}

void MnuMain::prepareMenus()
{
    for (QAction* menuAction : actions()) {
        menuAction->setEnabled(true);
        if (QMenu* m = menuAction->menu()) {
            for (QAction* a : m->actions())
                a->setEnabled(true);
        }
    }
    // Handlers whose window is gone are dropped.
    m_enableHandlers.removeIf([](const EnableHandler& h) { return h.context.isNull(); });
    const QList<EnableHandler> handlers = m_enableHandlers;
    for (const EnableHandler& h : handlers) {
        if (!h.context.isNull())
            h.handler();
    }
}

bool MnuMain::choose(const QString& itemName)
{
    prepareMenus();
    QAction* action = item(itemName);
    if (!action || action->isSeparator() || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void MnuMain::itemChosen(QAction* action)
{
    auto it = m_bindings.find(action);
    if (it != m_bindings.end()) {
        it->removeIf([](const Binding& b) { return b.context.isNull(); });
        const QList<Binding> bindings = *it;
        for (const Binding& b : bindings) {
            if (!b.context.isNull() && b.handler())
                return;
        }
    }
    defaultAction(action->objectName());
}

bool MnuMain::defaultAction(const QString& name)
{
    if (name == QLatin1String("FileQuit")) {
        // Closing the windows lets the main window store what it keeps before the end.
        QApplication::closeAllWindows();
        return true;
    }
    return editFocusedText(name);
}
