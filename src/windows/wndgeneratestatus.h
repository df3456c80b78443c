#pragma once
// The small "Please wait..." window that stands in front of its parent while the
// program does long work on the event thread. Nothing updates it; it only says that
// the program is busy. GenerationStatus shows and closes it for the callers.

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

class WndGenerateStatus : public QWidget {
    Q_OBJECT
public:
    explicit WndGenerateStatus(QWidget* parent);

    QLabel* SttStatus() const { return m_sttStatus; }
    QProgressBar* ProgressBar1() const { return m_progressBar1; }

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QLabel* m_sttStatus = nullptr;
    QProgressBar* m_progressBar1 = nullptr;
};

// The window's single instance for one parent. Shows may nest (an import that starts
// the generation itself): the window stays until the outermost show is closed.
class GenerationStatus {
public:
    explicit GenerationStatus(QWidget* parent) : m_parent(parent) {}
    ~GenerationStatus();
    GenerationStatus(const GenerationStatus&) = delete;
    GenerationStatus& operator=(const GenerationStatus&) = delete;

    // Shows the window within the parent, creating it when none is shown, and paints
    // it before returning; input to the parent is blocked while it is shown.
    void show();
    // Ends one show; the last one removes the window. Without a show nothing happens.
    void close();
    // Removes the window at once, however many shows are open; their closes then do
    // nothing. For the moment the busy work is over though an outer show has not ended.
    void dismiss();

    // The window while shown, else null.
    WndGenerateStatus* window() const { return m_window; }
    int depth() const { return m_depth; }

private:
    QPointer<QWidget> m_parent;
    QPointer<WndGenerateStatus> m_window;
    int m_depth = 0;
};
