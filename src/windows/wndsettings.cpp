/*
 * Builds the two-page preferences window and ties each control to one setting of section 0. The
 * constructor sets up the window, creates every control and connects the handlers before
 * Event_Open loads the stored values. Because the handlers already exist, a loaded value that
 * differs from a control's starting state is written straight back and updates the controls that
 * depend on it. The proxy password goes only to AppState. An injected Services bundle supplies the
 * folder chooser, the keyring probe and the update check, and closing clears AppState's open flag.
 */
#include "windows/wndsettings.h"

#include "app/core/dialogtexts.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/text.h"
#include "settings/settings.h"
#include "update/proxyport.h"
#include "windows/anchorlayout.h"
#include "windows/updatechecks.h"

#include <qt6keychain/keychain.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

// Every setting this window reads or writes lives in this one section.
const int kSection = 0;

// Turns a Latin-1 setting name into the QString key that Settings expects.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

WndSettings::Services WndSettings::Services::standard()
{
    Services s;
    // An empty result on cancel is what BtnSetUpdatePath_Action takes as no choice.
    s.chooseFolder = [] { return QFileDialog::getExistingDirectory(); };
    // The probe only reports whether a keyring answered; any password the job reads is not used
    // here.
    s.probeKeyring = [](QObject* context, std::function<void(bool)> answer) {
        // The same entry as the one the start-up reads; a missing entry still means
        // that a keyring answered.
        auto* job = new QKeychain::ReadPasswordJob(QStringLiteral("CacheLedger"));
        job->setKey(QStringLiteral("ProxyPassword"));
        // The job deletes itself after it finishes, so nothing here keeps or frees it.
        job->setAutoDelete(true);
        // The handler is bound to context, and Qt drops the connection when that object is
        // destroyed, so an answer never reaches a window that is gone.
        QObject::connect(job, &QKeychain::Job::finished, context, [answer](QKeychain::Job* done) {
            // Any other error, such as no keyring service at all, answers false, which shows the
            // this-run-only note.
            answer(done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound);
        });
        job->start();
    };
    return s;
}

WndSettings::WndSettings(AppState& app, Settings& settings, Prompt& prompt, Services services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app), m_settings(settings), m_prompt(prompt),
      m_services(std::move(services))
{
    // The window is deleted once it closes; closeEvent sets m_closed first.
    setAttribute(Qt::WA_DeleteOnClose);
    // Order matters: Event_Open needs the controls and their handlers to exist, so that the values
    // it loads reach the settings and the dependent controls.
    Layout();
    CreateControls();
    Event_Open();
}

void WndSettings::Layout()
{
    setWindowTitle(WndSettingsTexts::Loc_Title_Preferences());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The fixed 500 x 375 is the same design size handed to the AnchorLayout in _CreateControls0.
    setFixedSize(500, 375);
}

void WndSettings::CreateControls()
{
    _CreateControls0();
}

void WndSettings::_CreateControls0()
{
    m_anchors = new AnchorLayout(this, QSize(500, 375));
    const int leftTop = AnchorLayout::LeftTop;

    // 1
    m_tabPanel1 = new QTabWidget(this);
    m_tabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    m_page1 = new QWidget;
    m_page2 = new QWidget;
    m_tabPanel1->addTab(m_page1, WndSettingsTexts::Loc_Updates());
    m_tabPanel1->addTab(m_page2, WndSettingsTexts::Loc_Advanced());
    m_tabPanel1->setCurrentIndex(0);
    m_anchors->place(m_tabPanel1, QRect(10, 10, 480, 325), AnchorLayout::All);

    // Each helper creates a control on the given page, names it, and places it anchored at the top
    // left.
    auto checkBox = [&](QCheckBox*& box, const char* name, const QString& caption, QWidget* page, QRect r) {
        box = new QCheckBox(caption, page);
        box->setObjectName(QLatin1String(name));
        m_anchors->place(box, r, leftTop);
    };
    auto label = [&](QLabel*& lbl, const char* name, const QString& text, QWidget* page, QRect r,
                     Qt::Alignment align) {
        lbl = new QLabel(text, page);
        lbl->setObjectName(QLatin1String(name));
        lbl->setAlignment(align | Qt::AlignVCenter);
        // Labels are plain captions; their text cannot be selected or clicked.
        lbl->setTextInteractionFlags(Qt::NoTextInteraction);
        m_anchors->place(lbl, r, leftTop);
    };
    auto field = [&](QLineEdit*& edit, const char* name, QWidget* page, QRect r) {
        edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        m_anchors->place(edit, r, leftTop);
    };

    // 2 .. 22, in the order the dialog has always built them.
    checkBox(m_chkDisableFileCheck, "Chk_00_DisableFileCheck", WndSettingsTexts::Loc_GUI_DisableFileCheck(), m_page2,
             QRect(20, 54, 360, 20));
    label(m_staticText3, "StaticText3", WndSettingsTexts::LocPassword(), m_page1, QRect(253, 194, 86, 20),
          Qt::AlignRight);
    field(m_edfProxyUsername, "EdfProxyUsername", m_page1, QRect(132, 193, 120, 24));
    field(m_edfProxyPort, "Edf_00_ProxyPort", m_page1, QRect(253, 136, 50, 24));
    // Five digits reach 99999, which is above the highest port 65535; BtnCheckUpdate_Action
    // refuses a stored port that ProxyPortUsable rejects.
    m_edfProxyPort->setMaxLength(5);
    // Pasted text meets the same rule as typed keys: digits only.
    m_edfProxyPort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edfProxyPort));
    label(m_staticText1, "StaticText1", QStringLiteral(":"), m_page1, QRect(240, 137, 12, 20), Qt::AlignHCenter);
    field(m_edfProxyURL, "Edf_00_ProxyURL", m_page1, QRect(42, 136, 194, 24));

    m_btnCheckUpdate = new QPushButton(WndSettingsTexts::LocUpdateCheckNow(), m_page1);
    m_btnCheckUpdate->setObjectName(QStringLiteral("BtnCheckUpdate"));
    m_btnCheckUpdate->setAutoDefault(false);
    m_anchors->place(m_btnCheckUpdate, QRect(201, 86, 100, 22), leftTop);

    m_pumUpdateInterval = new QComboBox(m_page1);
    m_pumUpdateInterval->setObjectName(QStringLiteral("Pum_00_UpdateInterval"));
    m_pumUpdateInterval->addItems({WndSettingsTexts::LocUpdateEachDay(), WndSettingsTexts::LocUpdateEachWeek(),
                                   WndSettingsTexts::LocUpdateEachMonth()});
    m_pumUpdateInterval->setCurrentIndex(0);
    m_anchors->place(m_pumUpdateInterval, QRect(41, 82, 143, 24), leftTop);

    checkBox(m_chkUpdateCheck, "Chk_00_UpdateCheck", WndSettingsTexts::LocCheckUpdate(), m_page1,
             QRect(20, 54, 283, 20));
    checkBox(m_chkEnableFinderCheck, "Chk_00_EnableFinderCheck", WndSettingsTexts::Loc_GUI_EnableFinderCheck(),
             m_page2, QRect(20, 84, 360, 20));
    checkBox(m_chkDisableUploadHTMLPreview, "Chk_00_DisableUploadHTMLPreview",
             WndSettingsTexts::Loc_GUI_DisableHTMLPreview(), m_page2, QRect(20, 116, 360, 20));
    field(m_edfProxyPassword, "EdfProxyPassword", m_page1, QRect(350, 192, 120, 24));
    m_edfProxyPassword->setEchoMode(QLineEdit::Password);
    // The download folder's rows sit low enough to leave the keyring note a line of its own.
    checkBox(m_chkUpdateFilePath, "Chk_00_UpdateFilePath", WndSettingsTexts::LocUpdateFilePath(), m_page1,
             QRect(20, 246, 262, 20));

    m_btnSetUpdatePath = new QPushButton(WndSettingsTexts::LocSetUpdatePath(), m_page1);
    m_btnSetUpdatePath->setObjectName(QStringLiteral("BtnSetUpdatePath"));
    m_btnSetUpdatePath->setAutoDefault(false);
    // This button, the path label and the own-domain field are created disabled to match their
    // switches, which start unchecked. A stored false runs no handler, so their state is already
    // right.
    m_btnSetUpdatePath->setEnabled(false);
    m_anchors->place(m_btnSetUpdatePath, QRect(42, 274, 142, 24), leftTop);

    label(m_lblUpdatePath, "LblUpdatePath", QStringLiteral("-"), m_page1, QRect(201, 276, 269, 20), Qt::AlignLeft);
    m_lblUpdatePath->setEnabled(false);

    checkBox(m_chkOwnDomain, "Chk_00_OwnDomain", WndSettingsTexts::LocOwnDomain(), m_page2, QRect(20, 149, 241, 20));
    field(m_edfOwnDomain, "EdfOwnDomain", m_page2, QRect(261, 148, 219, 22));
    m_edfOwnDomain->setToolTip(QStringLiteral("Enter your domain in the format: http://www.example.com/path/to/"));
    m_edfOwnDomain->setEnabled(false);

    checkBox(m_chkProxyEnabled, "Chk_00_ProxyEnabled", WndSettingsTexts::LocUseProxy(), m_page1,
             QRect(20, 112, 283, 20));
    label(m_staticText2, "StaticText2", WndSettingsTexts::LocUsername(), m_page1, QRect(27, 194, 86, 20),
          Qt::AlignRight);
    checkBox(m_chkProxyAuthentification, "Chk_00_ProxyAuthentification", WndSettingsTexts::LocProxyNeedsAuth(),
             m_page1, QRect(20, 166, 283, 20));

    m_btnClose = new QPushButton(QStringLiteral("OK"), this);
    m_btnClose->setObjectName(QStringLiteral("BtnClose"));
    m_btnClose->setAutoDefault(false);
    // The default button; keyPressEvent also clicks it for Return and Enter that reach the window.
    m_btnClose->setDefault(true);
    m_anchors->place(m_btnClose, QRect(350, 343, 140, 22), AnchorLayout::Right | AnchorLayout::Bottom);

    // A line of its own below the user name and password, shown only when no keyring
    // keeps the password.
    label(m_sttPasswordThisRunOnly, "SttPasswordThisRunOnly", WndSettingsTexts::LocPasswordThisRunOnly(), m_page1,
          QRect(42, 220, 428, 20), Qt::AlignLeft);
    // Stays hidden until the keyring probe answers that no keyring is there.
    m_sttPasswordThisRunOnly->hide();

    // Two separate chains: the first orders the Updates page, the second the Advanced page.
    setTabOrder(m_edfProxyUsername, m_chkProxyAuthentification);
    setTabOrder(m_chkProxyAuthentification, m_edfProxyPort);
    setTabOrder(m_edfProxyPort, m_edfProxyURL);
    setTabOrder(m_edfProxyURL, m_chkProxyEnabled);
    setTabOrder(m_chkProxyEnabled, m_btnCheckUpdate);
    setTabOrder(m_btnCheckUpdate, m_pumUpdateInterval);
    setTabOrder(m_pumUpdateInterval, m_chkUpdateCheck);
    setTabOrder(m_chkUpdateCheck, m_edfProxyPassword);
    setTabOrder(m_edfProxyPassword, m_chkUpdateFilePath);
    setTabOrder(m_chkUpdateFilePath, m_btnSetUpdatePath);
    setTabOrder(m_chkDisableFileCheck, m_chkEnableFinderCheck);
    setTabOrder(m_chkEnableFinderCheck, m_chkDisableUploadHTMLPreview);
    setTabOrder(m_chkDisableUploadHTMLPreview, m_chkOwnDomain);
    setTabOrder(m_chkOwnDomain, m_edfOwnDomain);

    // Handlers last, so that the states at creation run none of them.
    bindCheckBox(m_chkDisableFileCheck, "Disable_GPXCheck", {});
    // Each switch writes its boolean and enables or disables the listed controls. Turning the
    // proxy off disables the authentication switch but not the user and password fields, which
    // follow only their own switch.
    bindCheckBox(m_chkUpdateCheck, "UpdateCheck", {m_pumUpdateInterval});
    bindCheckBox(m_chkEnableFinderCheck, "Enable_FinderCheck", {});
    bindCheckBox(m_chkDisableUploadHTMLPreview, "Disable_HTMLPreview", {});
    bindCheckBox(m_chkUpdateFilePath, "UpdateCustomPathEnabled", {m_btnSetUpdatePath, m_lblUpdatePath});
    bindCheckBox(m_chkOwnDomain, "OwnDomainEnabled", {m_edfOwnDomain});
    bindCheckBox(m_chkProxyEnabled, "ProxyEnabled", {m_edfProxyURL, m_edfProxyPort, m_chkProxyAuthentification});
    bindCheckBox(m_chkProxyAuthentification, "ProxyAuthentification", {m_edfProxyUsername, m_edfProxyPassword});

    // Every keystroke writes the user name to the settings and to AppState at once.
    connect(m_edfProxyUsername, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_settings.Settings_Set_String(kSection, key("ProxyUsername"), text);
        m_app.ProxyUsername = text;
    });
    // The port is stored as the typed text; BtnCheckUpdate_Action reads it back as an integer.
    connect(m_edfProxyPort, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_settings.Settings_Set_String(kSection, key("ProxyPort"), text); });
    // Routes key presses in the port field through eventFilter before the field handles them.
    m_edfProxyPort->installEventFilter(this);
    connect(m_edfProxyURL, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_settings.Settings_Set_String(kSection, key("ProxyURL"), text); });
    connect(m_btnCheckUpdate, &QPushButton::clicked, this, [this] { BtnCheckUpdate_Action(); });
    // Without an update check behind it the button would promise what nothing does.
    m_btnCheckUpdate->setEnabled(m_services.updateChecks != nullptr);
    // Also fires while loading, when Pum_00_UpdateInterval_Open picks a row other than the
    // starting row 0.
    connect(m_pumUpdateInterval, &QComboBox::currentIndexChanged, this, [this] { Pum_00_UpdateInterval_Change(); });
    // The password never goes into the settings; the keyring keeps it between runs.
    connect(m_edfProxyPassword, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_app.ProxyPassword = text; });
    connect(m_btnSetUpdatePath, &QPushButton::clicked, this, [this] { BtnSetUpdatePath_Action(); });
    connect(m_edfOwnDomain, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_settings.Settings_Set_String(kSection, key("OwnDomainPrefix"), text); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { BtnClose_Action(); });
}

// The lambda keeps settingKey as a raw pointer, so the text must outlive the box; every caller
// passes a string literal. The dependents list is captured by value.
void WndSettings::bindCheckBox(QCheckBox* box, const char* settingKey, QList<QWidget*> dependents)
{
    connect(box, &QCheckBox::toggled, this, [this, settingKey, dependents](bool checked) {
        m_settings.Settings_Set_Boolean(kSection, key(settingKey), checked);
        for (QWidget* dependent : dependents)
            dependent->setEnabled(checked);
    });
}

void WndSettings::openCheckBox(QCheckBox* box, const char* settingKey)
{
    // setChecked emits toggled only when the state changes, so an unchanged box neither writes its
    // setting back nor touches its dependents.
    box->setChecked(m_settings.Settings_Get_Boolean(kSection, key(settingKey)));
}

void WndSettings::Event_Open()
{
    // The controls open first, each from its setting; a value that differs from the
    // state at creation runs the control's change handler.
    openCheckBox(m_chkDisableFileCheck, "Disable_GPXCheck");
    // A non-empty stored text runs the textChanged handler, which writes the same text back and,
    // for the user name, sets AppState as well.
    m_edfProxyUsername->setText(m_settings.Settings_Get_String(kSection, key("ProxyUsername")));
    m_edfProxyPort->setText(m_settings.Settings_Get_String(kSection, key("ProxyPort")));
    m_edfProxyURL->setText(m_settings.Settings_Get_String(kSection, key("ProxyURL")));
    Pum_00_UpdateInterval_Open();
    openCheckBox(m_chkUpdateCheck, "UpdateCheck");
    openCheckBox(m_chkEnableFinderCheck, "Enable_FinderCheck");
    openCheckBox(m_chkDisableUploadHTMLPreview, "Disable_HTMLPreview");
    openCheckBox(m_chkUpdateFilePath, "UpdateCustomPathEnabled");
    // The stored path is shown even while its switch is off; the label is then only disabled.
    showUpdatePath();
    openCheckBox(m_chkOwnDomain, "OwnDomainEnabled");
    m_edfOwnDomain->setText(m_settings.Settings_Get_String(kSection, key("OwnDomainPrefix")));
    openCheckBox(m_chkProxyEnabled, "ProxyEnabled");
    openCheckBox(m_chkProxyAuthentification, "ProxyAuthentification");

    // Every dependent control follows its stored switch from the start, also where
    // the switch kept its state at creation and so ran no handler.
    m_pumUpdateInterval->setEnabled(m_chkUpdateCheck->isChecked());
    m_edfProxyURL->setEnabled(m_chkProxyEnabled->isChecked());
    m_edfProxyPort->setEnabled(m_chkProxyEnabled->isChecked());
    m_chkProxyAuthentification->setEnabled(m_chkProxyEnabled->isChecked());
    m_edfProxyUsername->setEnabled(m_chkProxyAuthentification->isChecked());
    m_edfProxyPassword->setEnabled(m_chkProxyAuthentification->isChecked());

    // Stays true until Event_Close clears it on closing.
    m_app.Flag_SettingsOpen = true;
    // Set directly because an empty stored name leaves the empty field unchanged and runs no
    // handler, so AppState would otherwise keep whatever it held.
    m_app.ProxyUsername = m_settings.Settings_Get_String(kSection, key("ProxyUsername"));
    // The password as the start-up took it from the keyring, or as typed earlier in this run.
    m_edfProxyPassword->setText(m_app.ProxyPassword);

    // Without a probe the note stays hidden. The answer may come later; Services::standard ties it
    // to this window.
    if (m_services.probeKeyring)
        m_services.probeKeyring(this, [this](bool available) { m_sttPasswordThisRunOnly->setVisible(!available); });
}

void WndSettings::Pum_00_UpdateInterval_Open()
{
    // Daily selects row 0 and Weekly row 1; any other text, empty included, selects Monthly at row
    // 2. Since the combo starts at row 0, a stored empty value runs Pum_00_UpdateInterval_Change
    // and is written back as Monthly.
    const QString interval = m_settings.Settings_Get_String(kSection, key("UpdateInterval"));
    int row = 2;
    if (textEquals(interval, u"Daily"))
        row = 0;
    else if (textEquals(interval, u"Weekly"))
        row = 1;
    m_pumUpdateInterval->setCurrentIndex(row);
}

void WndSettings::Pum_00_UpdateInterval_Change()
{
    // Same row order as the combo items built in _CreateControls0.
    static const char* const words[] = {"Daily", "Weekly", "Monthly"};
    const int row = m_pumUpdateInterval->currentIndex();
    // currentIndex is -1 when the combo has no current item; such an index writes nothing.
    if (row < 0 || row > 2)
        return;
    m_settings.Settings_Set_String(kSection, key("UpdateInterval"), key(words[row]));
}

// Compares the typed text with its round trip through leadingInteger and QString::number; any
// difference swallows the key.
bool WndSettings::Edf_00_ProxyPort_KeyDown(const QString& typed)
{
    // Read as a number and written back: only a digit survives unchanged.
    const QString written = QString::number(leadingInteger(typed));
    return written != typed;
}

bool WndSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the port field are filtered; everything else goes to the base class.
    if (watched == m_edfProxyPort && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QString text = keyEvent->text();
        // Editing and navigation keys carry no printable text and pass.
        if (text.size() == 1 && text.at(0).isPrint() && Edf_00_ProxyPort_KeyDown(text))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WndSettings::BtnSetUpdatePath_Action()
{
    // With no chooser the result is empty. An empty result, as on cancel, leaves the stored path
    // as it was.
    const QString folder = m_services.chooseFolder ? m_services.chooseFolder() : QString();
    if (folder.isEmpty())
        return;
    // Stored with the platform's separators, so on Windows with backslashes.
    m_settings.Settings_Set_String(kSection, key("UpdateCustomPath"), QDir::toNativeSeparators(folder));
    showUpdatePath();
}

void WndSettings::showUpdatePath()
{
    // A long path is shortened in its middle, where the folder names matter least.
    const QString path = m_settings.Settings_Get_String(kSection, key("UpdateCustomPath"));
    // Shortened to the label's width at the moment of the call.
    m_lblUpdatePath->setText(m_lblUpdatePath->fontMetrics().elidedText(path, Qt::ElideMiddle, m_lblUpdatePath->width()));
    m_lblUpdatePath->setToolTip(path);
}

void WndSettings::BtnCheckUpdate_Action()
{
    // Reads the stored values rather than the fields; every field writes its setting at each
    // change, so the two agree.
    const QString address = m_settings.Settings_Get_String(kSection, key("ProxyURL"));
    const qint64 port = m_settings.Settings_Get_Integer(kSection, key("ProxyPort"));
    const bool enabled = m_settings.Settings_Get_Boolean(kSection, key("ProxyEnabled"));
    // A port that no connection can use is refused here rather than wrapped.
    if (enabled && !clUpdate::ProxyPortUsable(port)) {
        m_prompt.error(WndSettingsTexts::LocErrorProxyPort());
        return;
    }
    if (!m_services.updateChecks)
        return;
    m_services.updateChecks->SetProxy(address, port, enabled);
    // Stays disabled while the check runs; UpdateCheckFinished enables it again.
    m_btnCheckUpdate->setEnabled(false);
    m_services.updateChecks->UpdateCheck(this);
}

void WndSettings::UpdateCheckStarted()
{
    m_btnCheckUpdate->setEnabled(false);
}

void WndSettings::UpdateCheckFinished()
{
    // Enabled only when an update check exists, as at creation.
    m_btnCheckUpdate->setEnabled(m_services.updateChecks != nullptr);
}

void WndSettings::BtnClose_Action()
{
    close();
}

void WndSettings::Event_Close()
{
    m_app.Flag_SettingsOpen = false;
}

void WndSettings::closeEvent(QCloseEvent* event)
{
    // Set before the base handler, after which WA_DeleteOnClose deletes the window.
    m_closed = true;
    Event_Close();
    QWidget::closeEvent(event);
}

void WndSettings::keyPressEvent(QKeyEvent* event)
{
    // "OK" is the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, which runs BtnClose_Action and closes the window.
        m_btnClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
