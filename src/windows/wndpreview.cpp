#include "windows/wndpreview.h"

#include "app/core/appshell.h"
#include "app/core/dialogtexts.h"
#include "app/core/filetypes.h"
#include "app/core/version.h"
#include "app/gui/uritext.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/prompt.h"
#include "page/pagedocument.h"
#include "settings/settings.h"
#include "windows/anchorlayout.h"
#include "windows/previewengine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>
#include <exception>
#include <utility>

namespace {

QString shortVersion()
{
    return QString::fromLatin1(AppVersion::ShortVersion);
}

} // namespace

void WndPreview::prepareSaveDialog(QFileDialog& dialog, const SaveRequest& request)
{
    dialog.setWindowTitle(request.title);
    // The dialog has no line for a prompt (as a field label it would squeeze the
    // fields); it is what a screen reader says of the dialog.
    dialog.setAccessibleDescription(request.prompt);
    dialog.setDirectory(request.initialDir);
    dialog.setNameFilter(request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("html"));
    dialog.selectFile(request.suggestedName);
}

WndPreview::Services WndPreview::Services::standard()
{
    Services s;
    s.chooseSaveFile = [](const SaveRequest& request) {
        QFileDialog dialog;
        prepareSaveDialog(dialog, request);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    s.endProgram = [](int exitCode) { App::Quit(exitCode); };
    s.writeError = [](const QString& line) {
        const QByteArray bytes = (QStringLiteral("cacheledger: ") + line + u'\n').toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    };
    s.workingDir = QDir::currentPath();
    return s;
}

WndPreview::WndPreview(AppState& app, Settings& settings, Prompt& prompt, UrlOpener& opener, Services services,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app), m_settings(settings), m_prompt(prompt), m_opener(opener),
      m_services(std::move(services))
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
    // The HTML viewer keeps the keys it gets once the user has clicked into the page;
    // Escape is looked at before any control of this window sees it.
    qApp->installEventFilter(this);
}

bool WndPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && watched != this) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this) {
            m_btnClose->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

WndPreview::~WndPreview()
{
    // The engine wants its view and page gone before their profile.
    delete m_htmlPreview;
    delete m_page;
    delete m_profile;
    delete m_schemeHandler;
}

void WndPreview::Layout()
{
    setWindowTitle(WndPreviewTexts::LocTitle());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(840, 530);
    setMinimumSize(720, 320);
    setMaximumSize(32000, 32000);
}

void WndPreview::CreateControls()
{
    _CreateControls0();
}

void WndPreview::_CreateControls0()
{
    m_anchors = new AnchorLayout(this, QSize(840, 530));
    const int all = AnchorLayout::All;
    const int leftTop = AnchorLayout::LeftTop;
    const int rightBottom = AnchorLayout::Right | AnchorLayout::Bottom;

    m_tabPanel1 = new QTabWidget(this);
    m_tabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    m_previewTab = new QWidget;
    m_sourceTab = new QWidget;
    m_tabPanel1->addTab(m_previewTab, WndPreviewTexts::LocPreview());
    m_tabPanel1->addTab(m_sourceTab, WndPreviewTexts::LocSource());
    m_tabPanel1->setCurrentIndex(PreviewTab);
    m_anchors->place(m_tabPanel1, QRect(8, 4, 823, 479), all);

    m_edfProfile = new QPlainTextEdit(m_sourceTab);
    m_edfProfile->setObjectName(QStringLiteral("EdfProfile"));
    m_edfProfile->setTabChangesFocus(true);
    m_edfProfile->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edfProfile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edfProfile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_anchors->place(m_edfProfile, QRect(24, 93, 788, 376), all);

    m_sttNoEngine = new QLabel(m_previewTab);
    m_sttNoEngine->setObjectName(QStringLiteral("SttNoEngine"));
    m_sttNoEngine->setText(WndPreviewTexts::LocNoHTMLEngine());
    QFont warningFont = m_sttNoEngine->font();
    warningFont.setPointSize(16);
    warningFont.setBold(true);
    m_sttNoEngine->setFont(warningFont);
    m_sttNoEngine->setAlignment(Qt::AlignCenter);
    m_sttNoEngine->setAutoFillBackground(true);
    m_sttNoEngine->hide();
    m_anchors->place(m_sttNoEngine, QRect(129, 240, 560, 32), leftTop);

    m_sttCopy = new QLabel(m_sourceTab);
    m_sttCopy->setObjectName(QStringLiteral("SttCopy"));
    m_sttCopy->setText(QStringLiteral(
        "Please copy all the text below into your description field at the bottom of the GC profile page:"));
    m_sttCopy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_anchors->place(m_sttCopy, QRect(24, 42, 600, 24), leftTop);

    m_sttLinkWebpage = new clURIText(m_opener, m_sourceTab);
    m_sttLinkWebpage->setObjectName(QStringLiteral("SttLinkWebpage"));
    m_sttLinkWebpage->setText(QStringLiteral("Open GC webpage in browser"));
    QFont linkFont = m_sttLinkWebpage->font();
    linkFont.setPixelSize(11);
    m_sttLinkWebpage->setFont(linkFont);
    m_sttLinkWebpage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_anchors->place(m_sttLinkWebpage, QRect(632, 44, 175, 24), AnchorLayout::None);

    m_btnClose = new QPushButton(WndPreviewTexts::LocClose(), this);
    m_btnClose->setObjectName(QStringLiteral("BtnClose"));
    m_btnClose->setAutoDefault(false);
    m_anchors->place(m_btnClose, QRect(680, 496, 140, 22), rightBottom);

    m_btnHTMLSave = new QPushButton(WndPreviewTexts::LocSaveAsHTML(), this);
    m_btnHTMLSave->setObjectName(QStringLiteral("BtnHTMLSave"));
    m_btnHTMLSave->setAutoDefault(false);
    m_anchors->place(m_btnHTMLSave, QRect(376, 496, 140, 22), rightBottom);

    m_btnNext = new QPushButton(WndPreviewTexts::LocNext(), this);
    m_btnNext->setObjectName(QStringLiteral("BtnNext"));
    m_btnNext->setAutoDefault(false);
    m_btnNext->setDefault(true);
    m_btnNext->setEnabled(false);
    m_anchors->place(m_btnNext, QRect(528, 496, 140, 22), rightBottom);

    setTabOrder(m_tabPanel1, m_btnNext);
    setTabOrder(m_btnNext, m_btnHTMLSave);
    setTabOrder(m_btnHTMLSave, m_btnClose);

    // Handlers last, so that the states above run none of them.
    connect(m_tabPanel1, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });
    connect(m_edfProfile, &QPlainTextEdit::textChanged, this, [this] { EdfProfile_TextChange(); });
    m_sttLinkWebpage->InitURI = [this] { return SttLinkWebpage_InitURI(); };
    connect(m_btnClose, &QPushButton::clicked, this, [this] { BtnClose_Action(); });
    connect(m_btnHTMLSave, &QPushButton::clicked, this, [this] { BtnHTMLSave_Action(); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] { BtnNext_Action(); });
}

void WndPreview::Event_Open()
{
    // A run that ends here shows nothing: the page goes to its file without a copy in
    // the source area or a viewer started for it.
    if (!m_app.Flag_CmdQuit) {
        setSourceText(m_app.StatisticBuffer.toString());
        m_btnNext->setDefault(true);
        m_btnNext->setEnabled(true);

        m_flagEngine = !m_settings.Settings_Get_Boolean(0, QStringLiteral("Disable_HTMLPreview"));
        if (!m_flagEngine || !startEngine())
            engineFailed(false);
    }

    // The source area holds the page unedited yet: its bytes are the page's.
    const PageDocument::CommandLineOutcome outcome = PageDocument::CommandLineRoad(
        m_app, m_settings, m_app.StatisticBuffer.bytes(), m_services.workingDir, shortVersion());
    if (!outcome.errorText.isEmpty()) {
        // A run that ends tells standard error; one that goes on tells the user once the
        // window with the page is in front, so that they can save it elsewhere.
        if (outcome.exitCode) {
            if (m_services.writeError)
                m_services.writeError(outcome.errorText);
        } else {
            m_saveFailure = outcome.errorText;
        }
    }
    if (outcome.exitCode) {
        m_programEnding = true;
        if (m_services.endProgram)
            m_services.endProgram(*outcome.exitCode);
    }
}

bool WndPreview::startEngine()
{
    // Without its scheme registered before the application started, the engine
    // could not show the document.
    if (!PreviewEngine::Ready())
        return false;
    try {
        m_schemeHandler = new PreviewSchemeHandler;
        // A profile of its own, kept off the disk: no cache, no cookies left behind.
        m_profile = new QWebEngineProfile;
        m_profile->installUrlSchemeHandler(PreviewEngine::Scheme, m_schemeHandler);
        m_page = new PreviewPage(m_profile, m_opener);
        m_htmlPreview = new QWebEngineView(m_previewTab);
        m_htmlPreview->setObjectName(QStringLiteral("HTMLPreview"));
        m_htmlPreview->setPage(m_page);
        m_htmlPreview->setFocusPolicy(Qt::StrongFocus);
        m_anchors->place(m_htmlPreview, QRect(24, 48, 788, 421), AnchorLayout::All);
        m_htmlPreview->show();
        // Earlier renderings are gone from the scheme handler; the view offers no way back.
        connect(m_page, &QWebEnginePage::loadFinished, this, [this] { m_page->history()->clear(); });
        connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                    if (status != QWebEnginePage::NormalTerminationStatus && m_flagEngine)
                        engineFailed(true);
                });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void WndPreview::engineFailed(bool tellUser)
{
    if (tellUser)
        m_prompt.message(QStringLiteral("Warning: No HTML engine found"));
    m_flagEngine = false;
    if (m_htmlPreview)
        m_htmlPreview->hide();
    m_sttNoEngine->show();
    m_tabPanel1->setCurrentIndex(SourceTab);
}

void WndPreview::setSourceText(const QString& text)
{
    m_source = text;
    m_edfProfile->setPlainText(text);
    // Unedited from here: saving and the preview use the text exactly as given.
    m_edfProfile->document()->setModified(false);
}

QString WndPreview::SourceText() const
{
    const QTextDocument* document = m_edfProfile->document();
    if (!document->isModified())
        return m_source;
    // The text area keeps line ends as paragraph breaks; the page's are CR LF.
    const QString raw = document->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text += QStringLiteral("\r\n");
        else
            text += c;
    }
    return text;
}

void WndPreview::SetSource(const QString& text)
{
    if (m_programEnding)
        return;
    show();
    raise();
    activateWindow();
    setSourceText(text);
    UpdateView();
    if (!m_saveFailure.isEmpty())
        m_prompt.error(std::exchange(m_saveFailure, QString()));
}

void WndPreview::UpdateView()
{
    if (!m_flagEngine)
        return;
    try {
        m_renderedDocument = PageDocument::PreviewDocument(SourceText(), shortVersion());
        // Every rendering gets an address of its own, the preview file's with a running
        // number as query. The engine takes a load of the address it shows for a reload,
        // which keeps the view on the element it showed: text added above it stayed out
        // of sight, as if the old page were still there.
        QUrl url = PreviewEngine::DocumentUrl(m_services.workingDir);
        url.setQuery(QString::number(++m_renderings));
        m_schemeHandler->setDocument(url, m_renderedDocument.toUtf8());
        m_page->setDocumentUrl(url);
        m_htmlPreview->load(url);
    } catch (const std::exception&) {
        engineFailed(true);
    }
}

void WndPreview::TabPanel1_Change()
{
    if (!m_flagEngine)
        return;
    if (m_tabPanel1->currentIndex() == PreviewTab) {
        if (m_sourceChanged)
            UpdateView();
        // "Next" leads to the source tab; it is there to be pressed on this one.
        m_btnNext->setEnabled(true);
    } else {
        m_sourceChanged = false;
        m_btnNext->setEnabled(false);
    }
}

void WndPreview::EdfProfile_TextChange()
{
    m_sourceChanged = true;
}

QString WndPreview::SttLinkWebpage_InitURI()
{
    return QLatin1String(CacheLedger::kGeocachingWeb) + QStringLiteral("/account/settings/profile");
}

void WndPreview::BtnClose_Action()
{
    close();
}

void WndPreview::BtnHTMLSave_Action()
{
    SaveRequest request;
    request.initialDir = m_settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML"));
    if (request.initialDir.isEmpty())
        request.initialDir = m_app.GPXFile.isEmpty() ? m_services.workingDir : QFileInfo(m_app.GPXFile).absolutePath();
    request.prompt = WndPreviewTexts::LocSavePromt();
    request.suggestedName = QLatin1String(PageDocument::PreviewFileName);
    request.title = WndPreviewTexts::LocSaveTitle();
    request.filter = myFileType::DialogFilter({&myFileType::HTML()});
    m_htmlFile = m_services.chooseSaveFile ? m_services.chooseSaveFile(request) : QString();
    HTML_SaveFile(m_htmlFile);
}

void WndPreview::HTML_SaveFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const PageDocument::SaveResult result =
        PageDocument::HTML_SaveFile(path, SourceText(), m_settings, shortVersion());
    if (!result.ok)
        m_prompt.error(WndPreviewTexts::LocErrorCreateHTML());
}

void WndPreview::BtnNext_Action()
{
    m_tabPanel1->setCurrentIndex(SourceTab);
}

void WndPreview::Event_Resized()
{
    // Passing through the source tab and back, as the resize asks, leaves the source
    // marked unchanged and renders nothing; the viewer follows the window by itself.
    if (m_flagEngine && m_tabPanel1 && m_tabPanel1->currentIndex() == PreviewTab)
        m_sourceChanged = false;
}

void WndPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Event_Resized();
}

void WndPreview::keyPressEvent(QKeyEvent* event)
{
    // Escape presses "Close"; Enter presses "Next" while it is enabled. Keys that the
    // focused control uses itself (Enter in the source area) never arrive here.
    switch (event->key()) {
    case Qt::Key_Escape:
        m_btnClose->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_btnNext->isEnabled())
            m_btnNext->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void WndPreview::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    QWidget::closeEvent(event);
}
