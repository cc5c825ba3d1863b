#pragma once

#include "kivwidgets_global.h"

#include <QMargins>
#include <QWidget>

#include <memory>

class KivCoursewarePageItem;
class KivCoursewarePageModel;
class QModelIndex;

namespace Ui {
class KivCoursewarePageListView;
}

// The dark pop-up of a courseware document's pages: a number box to jump to
// a page and the list of page numbers with the current one lit.
class KIVWIDGETS_EXPORT KivCoursewarePageListView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 28;
    static constexpr int kMaxUnscrolledPages = 7;

    explicit KivCoursewarePageListView(QWidget *parent = nullptr);
    ~KivCoursewarePageListView() override;

    void initPages(int count);
    // 0-based; a page that does not exist changes nothing.
    void setCurrentPage(int page);
    void setWidgetWidth(int width);
    int getTotalPage() const;
    KivCoursewarePageModel *model() const { return m_model; }

public slots:
    void onPageSelected(const QModelIndex &index);

signals:
    void signalPageIndexClicked(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onTriggered();
    void onLineEditTextChanged(const QString &text);

private:
    void skipPage();
    void selectRow(int row);
    static bool isTabletClass();

    std::unique_ptr<Ui::KivCoursewarePageListView> m_form;
    QMargins m_margins { 12, 10, 12, 14 };
    KivCoursewarePageModel *m_model = nullptr;
    KivCoursewarePageItem *m_delegate = nullptr;
    // Set while the pop-up hides itself after a jump: the focus-out of that
    // hiding is no second jump.
    bool m_hidingAfterJump = false;
};
