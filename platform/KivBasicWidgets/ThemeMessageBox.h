#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>

// Extra parts of a box's look; the library passes none.
struct CustomMessageBoxPod;

// The client's message box in one of its two looks: theme 0 is the dark
// classroom look, theme 1 the light one.
class KivMessageBox : public QMessageBox {
    Q_OBJECT
public:
    KivMessageBox(int theme, QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QWidget *parent = nullptr);
    // A box without an icon, its default button set.
    KivMessageBox(QWidget *parent, int theme, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
        std::shared_ptr<CustomMessageBoxPod> pod);

    int theme() const { return m_theme; }

    // Runs a built box modally. While a runner is installed the box is handed
    // to it instead and its answer is taken as the result, so that code
    // showing boxes can be driven without a nested event loop.
    using Runner = std::function<QMessageBox::StandardButton(KivMessageBox &box)>;
    static void setRunner(Runner runner);
    static QMessageBox::StandardButton run(KivMessageBox &box);

signals:
    // The standard button the user chose, beside QMessageBox's own signal.
    void buttonClicked(QMessageBox::StandardButton button);

private:
    void reportStandardButtons();

    int m_theme;
};

template <int Theme> class ThemeMessageBox {
public:
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
    {
        return show(QMessageBox::Information, parent, title, text, buttons, defaultButton);
    }

    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
    {
        return show(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
    }

private:
    ThemeMessageBox() = delete;

    static QMessageBox::StandardButton show(QMessageBox::Icon icon, QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
    {
        KivMessageBox box(Theme, icon, title, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        return KivMessageBox::run(box);
    }
};
