#pragma once
// The one instance of a window class: created by the first access, reused while it is
// open; closing the window (it deletes itself) ends the instance, and the next access
// builds a new one with fresh state. A closed window is deleted only once control is
// back in the event loop, so the window tells through isClosed() that it is done.

#include <QPointer>

#include <functional>

template <class Window>
class SingleWindow {
public:
    explicit SingleWindow(std::function<Window*()> create) : m_create(std::move(create)) {}

    Window* get()
    {
        if (!m_window || m_window->isClosed())
            m_window = m_create();
        return m_window;
    }
    // Brings the one instance (created if need be) to the front.
    Window* present()
    {
        Window* window = get();
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    // The open instance, or null; never creates one.
    Window* existing() const { return m_window && !m_window->isClosed() ? m_window.data() : nullptr; }

private:
    std::function<Window*()> m_create;
    QPointer<Window> m_window;
};
