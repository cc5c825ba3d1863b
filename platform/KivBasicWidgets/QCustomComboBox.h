#pragma once

#include <QComboBox>
#include <QPointer>

class QLineEdit;

// Combo box with a sizeable drop-down list and open/close notifications.
//
// Note: the signal hide() shadows QWidget::hide(). Code holding a
// QCustomComboBox pointer that wants to hide the widget must call
// QWidget::hide() explicitly, and a string-based connection to SLOT(hide())
// of a QCustomComboBox reaches the signal, not the slot.
class QCustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    // wheelNeedsFocus: the wheel changes the item only while the box has
    // focus, so scrolling a page over the box does not change the choice.
    explicit QCustomComboBox(QWidget *parent = nullptr, bool wheelNeedsFocus = false);

    // With an editable box, a click on its (usually read-only) line edit opens
    // the list instead of placing a text cursor.
    void setEnableClickLineEdit(bool enable);
    bool isClickLineEditEnabled() const { return m_clickLineEdit; }

    // Width of the drop-down list; 0 or less lets it follow the box.
    virtual void setPopupWidth(int width);
    int popupWidth() const { return m_popupWidth; }

    bool isPopupOpen() const { return m_popupOpen; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void open();
    void hide();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void watchLineEdit();
    void notifyClosed();

    int m_popupWidth = 0;
    bool m_wheelNeedsFocus;
    bool m_clickLineEdit = false;
    bool m_popupOpen = false;
    QPointer<QLineEdit> m_watchedLineEdit;
    QPointer<QWidget> m_container;
};
