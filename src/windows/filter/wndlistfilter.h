#pragma once
// The list filter window: narrows the finds on the special-cache page by list
// membership, archived state, terrain and difficulty ranges and two texts. It keeps
// no filter of its own: every control writes its part of the filter held with the
// finds at once and has the page's list refilled; opening mirrors the filter into
// the controls without a refill. A floating window, not modal.

#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct StatisticsData;

class WndListFilter : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // Rebuilds the list of finds on the special-cache page from the filter.
        std::function<void()> refill;
        // Runs when the window closes, whichever way: the main window's filter
        // toggle then reads "Filter ->" again.
        std::function<void()> closed;
    };

    WndListFilter(StatisticsData& data, Services services, QWidget* parent = nullptr);

    bool isClosed() const { return m_closed; }

    // A control by its name; a radio button by its set's name and index.
    template <class T>
    T* control(const char* name) const
    {
        return findChild<T*>(QLatin1String(name));
    }
    QRadioButton* member(const char* set, int index) const;

    // The rows of the four range pop-ups: the ratings 1 to 5 in half steps.
    static QStringList ratingRows();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();

    void RadioSet_Action(int element, int index);
    void RangePopup_Change(QComboBox* popup, quint8& bound, int element);
    void Text_Change(QLineEdit* field, QString& filterText);
    void BtnAllFiltersOff_Action();
    void Event_Open();
    void refillUnlessLoading();

    StatisticsData& m_data;
    Services m_services;
    bool m_closed = false;
    bool myInit = false;
};
