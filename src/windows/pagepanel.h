#pragma once
// A panel of stacked pages without tabs: one page is shown at a time, chosen by its
// value (0 shows the first page). Every page always has the panel's size, also while
// hidden, so that controls placed on a page can be measured before it is shown.

#include <QList>
#include <QWidget>

class PagePanel : public QWidget {
    Q_OBJECT
public:
    PagePanel(int pageCount, QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Shows page `value`; a value outside the pages is ignored. Emits changed() when
    // the page shown changes.
    void setValue(int value);

    int pageCount() const { return int(m_pages.size()); }
    // The page of that value (0-based), or null.
    QWidget* page(int value) const;

signals:
    void changed(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_pages;
    int m_value = 0;
};
