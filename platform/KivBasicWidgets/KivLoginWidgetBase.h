#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The light sign-in window: a white rounded card with a title row (an
// optional title text, minimise and close buttons), an optional product
// picture and one content widget below. It also holds the interface scale
// factor the login and classroom widgets use.
class KivLoginWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit KivLoginWidgetBase(QWidget *parent = nullptr);
    ~KivLoginWidgetBase() override;

    static double getScaleValue();
    // Hosts (and tests) set the factor; a value that is not a finite positive
    // number is refused with a warning and the old factor stays.
    static bool setScaleValue(double value);

    void setMinimizeBtnVisible(bool visible);
    void setCloseBtnVisible(bool visible);
    // A named style of GlobalStyle for the minimise button.
    void setMinimizeBtnStyle(const QString &styleName);
    void setCurrentSize(int width, int height);
    // The window takes the widget over; a previous content widget is deleted.
    void setContentWidget(QWidget *widget);
    QWidget *contentWidget() const { return m_content; }
    void setTembrixImageVisible(bool visible);
    void setTitleBarVisibleTembrix6(bool visible);
    void setTitleBarVisibleTembrix6Text(const QString &text);
    QToolButton *getCloseBtn() const { return m_closeBtn; }
    QToolButton *getMinimizeBtn() const { return m_minimizeBtn; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *tembrixImage() const { return m_tembrixImage; }

    static constexpr int kCornerRadius = 12;

signals:
    void clickedClose();
    void clickedMinimize();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_minimizeBtn = nullptr;
    QToolButton *m_closeBtn = nullptr;
    QLabel *m_tembrixImage = nullptr;
    QPointer<QWidget> m_content;
};
