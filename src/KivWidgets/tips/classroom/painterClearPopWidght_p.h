#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QFontMetrics;
class QLabel;

// The name of a board content wrapped into at most two lines of maxWidth
// pixels; a longer name ends in "..." on the second line.
KIVWIDGETS_AUTOTEST_EXPORT QString wrapContentName(const QString &name, const QFontMetrics &metrics, int maxWidth);

// One row of the board-clear pop-up: a rounded thumbnail, the name and, while
// the row takes part in the choice, a check box at the right edge.
class KIVWIDGETS_AUTOTEST_EXPORT ContentItemView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 74;
    static constexpr int kNameWidth = 230;
    static constexpr int kNameWrapWidth = 228;
    static constexpr int kCheckBoxSize = 16;
    static constexpr int kCheckBoxRightInset = 44;

    ContentItemView(QWidget *parent, const QPixmap &pixmap, const QString &name, const QString &key);

    QString contentKey() const { return m_key; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isCheckable() const { return m_checkable; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    QRect checkBoxRect() const;

signals:
    void checkedChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintThumbnail();

    bool m_hovered = false;
    bool m_checked = false;
    bool m_checkable = false;
    QString m_key;
    QLabel *m_thumbnailLabel = nullptr;
    QPixmap m_thumbnail;
};
