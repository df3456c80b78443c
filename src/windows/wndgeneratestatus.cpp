#include "windows/wndgeneratestatus.h"

#include "app/core/dialogtexts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>

WndGenerateStatus::WndGenerateStatus(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void WndGenerateStatus::Layout()
{
    setWindowTitle(WndGenerateStatusTexts::LocTitle());
    setFixedSize(360, 64);
    // Stands in front of its parent and keeps the user from starting other work there.
    setWindowModality(Qt::WindowModal);
}

void WndGenerateStatus::CreateControls()
{
    _CreateControls0();
}

void WndGenerateStatus::_CreateControls0()
{
    m_sttStatus = new QLabel(this);
    m_sttStatus->setObjectName(QStringLiteral("SttStatus"));
    m_sttStatus->setText(WndGenerateStatusTexts::LocPleaseWait());
    m_sttStatus->setGeometry(20, 8, 320, 22);
    m_sttStatus->setAlignment(Qt::AlignCenter);
    m_sttStatus->setAutoFillBackground(true);
    m_sttStatus->setTextInteractionFlags(Qt::NoTextInteraction);

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(20, 32, 320, 22);
    // No measured progress: an empty range draws the busy indicator.
    m_progressBar1->setRange(0, 0);
    m_progressBar1->setTextVisible(false);
}

GenerationStatus::~GenerationStatus()
{
    if (m_window)
        m_window->close();
}

void GenerationStatus::show()
{
    ++m_depth;
    if (!m_window) {
        m_window = new WndGenerateStatus(m_parent);
        m_window->show();
        m_window->raise();
        // The long step runs on this thread right after; let the window appear first.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void GenerationStatus::close()
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0)
        dismiss();
}

void GenerationStatus::dismiss()
{
    m_depth = 0;
    if (m_window) {
        // Closing deletes it later; forget it now so a new show builds a fresh one.
        WndGenerateStatus* closing = m_window;
        m_window = nullptr;
        closing->close();
    }
}
