/*
 * Builds the pages once with only page 0 visible, matching m_value's start of 0, and switches the
 * shown page by value while resizeEvent keeps every page the panel's size.
 */
#include "windows/pagepanel.h"

#include <QResizeEvent>

PagePanel::PagePanel(int pageCount, QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < pageCount; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i + 1));
        page->setVisible(i == 0);
        m_pages.append(page);
    }
}

QWidget* PagePanel::page(int value) const
{
    return value >= 0 && value < m_pages.size() ? m_pages.at(value) : nullptr;
}

void PagePanel::setValue(int value)
{
    if (value < 0 || value >= m_pages.size() || value == m_value)
        return;
    // The old page is hidden before m_value moves, so it is not left visible under the new one.
    m_pages.at(m_value)->hide();
    m_value = value;
    m_pages.at(m_value)->setGeometry(rect());
    m_pages.at(m_value)->show();
    emit changed(m_value);
}

void PagePanel::resizeEvent(QResizeEvent* event)
{
    for (QWidget* page : m_pages)
        page->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}
