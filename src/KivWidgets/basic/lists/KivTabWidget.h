#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class KivTabBar;
class QStackedWidget;

// A scrolling tab bar above a stack of pages; tab and page share an index.
class KIVWIDGETS_EXPORT KivTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KivTabWidget(QWidget *parent = nullptr);

    void addTab(const QString &text, QWidget *page, int fontSize);
    void setTabText(int index, const QString &text);
    void setCurrentSelected(int index);
    int getCurrentSelected() const;
    int getCount() const;
    void clear();
    KivTabBar *getTabBar() const;

signals:
    void currentSelectedChanged(int index);

private slots:
    void onCurrentSelectedChanged(int index);

private:
    KivTabBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
};
