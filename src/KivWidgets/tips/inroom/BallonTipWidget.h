#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A balloon built of widgets: word-wrapped text, an OK button and a triangle
// on one of four sides. Its look comes from ":/qss/BallonTipWidget.qss",
// which selects on the object names of its parts.
class KIVWIDGETS_EXPORT BallonTipWidget : public QWidget
{
    Q_OBJECT

public:
    enum BallonTipDirection { Bottom = 1, Left = 2, Right = 3, Top = 4 };

    static constexpr int kSideStripWidth = 9;

    explicit BallonTipWidget(QWidget *parent = nullptr, int textToButtonSpacing = 20);

    void setTipText(const QString &text);
    void setButtonText(const QString &text);
    // Shows the strip of that side; a strip shown earlier stays.
    void setDirection(BallonTipDirection direction);
    // Places the triangle along that side where the two stretch factors divide it.
    void setArrowPosition(BallonTipDirection direction, int leadingStretch, int trailingStretch);
    void setContentWidgetWidth(int width);
    void setContentMargins(int left, int top, int right, int bottom);

signals:
    void closeTipWidget();

private:
    void initWidget();
    QWidget *createTopWidget();
    QWidget *createCenterWidget();
    QWidget *createBottomWidget();
    QWidget *createEndStrip(
        const QString &name, const QString &triangleName, QWidget *&strip, QLabel *&triangle, QBoxLayout *&layout);
    QWidget *createSideStrip(
        const QString &name, const QString &triangleName, QWidget *&strip, QLabel *&triangle, QBoxLayout *&layout);

    QWidget *m_leftWidget = nullptr;
    QWidget *m_topWidget = nullptr;
    QWidget *m_rightWidget = nullptr;
    QWidget *m_bottomWidget = nullptr;
    QWidget *m_contentWidget = nullptr;
    QLabel *m_leftTriangle = nullptr;
    QLabel *m_topTriangle = nullptr;
    QLabel *m_rightTriangle = nullptr;
    QLabel *m_bottomTriangle = nullptr;
    QBoxLayout *m_leftLayout = nullptr;
    QBoxLayout *m_topLayout = nullptr;
    QBoxLayout *m_rightLayout = nullptr;
    QBoxLayout *m_bottomLayout = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    int m_textToButtonSpacing = 20;
    int m_marginLeft = 12;
    int m_marginTop = 12;
    int m_marginRight = 12;
    int m_marginBottom = 12;
};
