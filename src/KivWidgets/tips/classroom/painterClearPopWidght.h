#pragma once

#include "kivwidgets_global.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class ContentItemView;

// Dark application-modal pop-up in which a classroom user picks which board
// contents to clear. Holds at most two rows; with two rows at least one must
// be checked, a lone row is always cleared. The voice assistant can check
// rows and press the buttons through the AISignals hub.
class KIVWIDGETS_EXPORT painterClearPopWidght : public QWidget
{
    Q_OBJECT

public:
    explicit painterClearPopWidght(bool showAtCursor, QWidget *parent = nullptr);

    void addContend(const QPixmap &pixmap, const QString &name, const QString &key);
    void setSubtitle(const QString &text);
    void reset();
    void showWidget();

signals:
    void clickCancel();
    void clearButtonClick(const QList<QString> &checkList);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onClickBtnCancel();
    void onClickBtnOk();
    void onItemViewStatusChanged();

private:
    void showFinishWidget(const QPoint &globalPos);
    void initUI();
    void initTitleWidget();
    void initContentWidget();
    void initOperationWidget();
    void adjustWindowSize();
    void addRow(QPointer<ContentItemView> &row, const QPixmap &pixmap, const QString &name, const QString &key);
    void setRowChecked(ContentItemView *row, bool checked);
    bool hasTwoRows() const;

    QPointer<QWidget> m_parent;
    bool m_showAtCursor = false;
    QPointer<QLabel> m_subtitleLabel;
    QPointer<QPushButton> m_clearButton;
    QPointer<ContentItemView> m_firstRow;
    QPointer<ContentItemView> m_secondRow;
    QWidget *m_titleArea = nullptr;
    QWidget *m_contentArea = nullptr;
    QWidget *m_buttonArea = nullptr;
    int m_shadowRadius = 8;
    int m_shadowWidth = 12;
    int m_shadowOffsetX = 0;
    int m_shadowOffsetY = 2;
};
