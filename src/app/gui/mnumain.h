#pragma once
// The program's one menu bar: File, Edit and Help. It only builds and names its
// items; the handlers belong to the application object, the main window and the
// focused text control. Items are found and bound by name.

#include "app/core/apptexts.h"

#include <QList>
#include <QMenuBar>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;

class MnuMain : public QMenuBar {
    Q_OBJECT
public:
    // A handler returns true when it has handled the choice.
    using Handler = std::function<bool()>;

    explicit MnuMain(AppTexts::Lookup texts = {}, QWidget* parent = nullptr);

    // An item (separators included) or a menu's action, by name; null when there is none.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // The items of a menu in order, separators included.
    QList<QAction*> items(const QString& menuName) const;

    // Binds a handler to the item of that name for as long as the context object lives.
    // Several handlers may share an item: they are asked in binding order until one
    // handles the choice. False when there is no such item.
    bool bind(const QString& itemName, QObject* context, Handler handler);

    // Runs each time the menus are prepared, after every item has been enabled,
    // for as long as the context object lives.
    void addEnableHandler(QObject* context, std::function<void()> handler);

    // What happens before a menu opens: automatic enabling, then the enable handlers.
    void prepareMenus();

    // Chooses an item as the user would (the menus are prepared first); false when the
    // item is missing or disabled.
    bool choose(const QString& itemName);

private:
    struct Binding {
        QPointer<QObject> context;
        Handler handler;
    };
    struct EnableHandler {
        QPointer<QObject> context;
        std::function<void()> handler;
    };

    void Constructor();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Help
    QMenu* addNamedMenu(const QString& name, const char* textName);
    QAction* addItem(const QString& menuName, const QString& name, const char* textName,
                     const QKeySequence& shortcut = QKeySequence());
    QAction* addSeparatorItem(const QString& menuName, const QString& name);
    void itemChosen(QAction* action);
    bool defaultAction(const QString& name);

    AppTexts::Lookup m_texts;
    QHash<QAction*, QList<Binding>> m_bindings;
    QList<EnableHandler> m_enableHandlers;
};
