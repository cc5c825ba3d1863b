/*
 * Shows notice widgets of the client: loading buttons, a dialog, warning bars, balloons, bubbles
 * and a spinner. Each lambda sets its widget up first and starts or shows it near the end, so that
 * it appears with its texts in place. Where a widget has clearly different forms, two of them are
 * put on one page. Most sit on a page of fixed size that stands in for the window around them,
 * while the dialog and the spinner are returned themselves.
 */
#include "GalleryRegistry.h"

#include "tips/notices/AbnormalInfoDisplayWidget.h"
#include "tips/notices/BlankMessageTip.h"
#include "tips/notices/BubbleTipsWidget.h"
#include "tips/notices/KivCustomLoadingButton.h"
#include "tips/notices/KivSingleBtnTipDialog.h"
#include "tips/notices/QBalloonTip.h"
#include "tips/notices/QMyWaiting.h"

#include <QFont>
#include <QPushButton>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("tips", "KivCustomLoadingButton", [](QWidget *stage) -> QWidget * {
    auto *page = new QWidget(stage);
    page->setFixedSize(240, 120);
    page->setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto *layout = new QVBoxLayout(page);
    // Builds the same button twice, first loading and then idle, so that any difference between
    // the two comes from the loading state and its text.
    for (bool loading : { true, false }) {
        auto *button = new KivCustomLoadingButton(page);
        // Has to equal the selector in the sheet below, or the rule matches nothing. Both buttons
        // can carry the same name, since each has the sheet set on itself.
        button->setObjectName(QStringLiteral("IM_GreenBgWhiteText_Button"));
        button->setStyleSheet(
            QStringLiteral("#IM_GreenBgWhiteText_Button{background:#1EBA55;border-radius:4px;color:#FFFFFF;}"));
        button->setFixedSize(120, 32);
        button->setCurrentText(loading ? QStringLiteral("Sending") : QStringLiteral("Next"));
        button->setTextFontSize(14);
        button->setCurrentGifPath(QStringLiteral(":/Images/loading.gif"));
        // At 25 px the animation fits into the button's height of 32.
        button->setGifScaledSize(QSize(25, 25));
        // Switched on after the picture path and its size are known.
        button->setLoadingVisible(loading);
        layout->addWidget(button);
    }
    return page;
});

KIV_GALLERY_DEMO("tips", "KivSingleBtnTipDialog", [](QWidget *stage) -> QWidget * {
    // Shown as the host shows it: showDialog lays the body out for its text.
    auto *dialog = new KivSingleBtnTipDialog;
    // The texts go in before showDialog(), which can only lay out what it has been given by then.
    dialog->setTitle(QStringLiteral("Microphone is off"));
    dialog->setContent(QStringLiteral("The teacher has turned off the microphones of all students. "
                                      "You can speak again when the teacher allows it."));
    // The dialog is created without a parent; the stage is first handed to it here.
    dialog->showDialog(stage);
    return dialog;
});

KIV_GALLERY_DEMO("tips", "AbnormalInfoDisplayWidget", [](QWidget *stage) -> QWidget * {
    auto *page = new QWidget(stage);
    page->setFixedSize(420, 140);
    page->setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto *layout = new QVBoxLayout(page);
    auto *bar = new AbnormalInfoDisplayWidget(page);
    bar->setBackgroundColor(QColor(0xFD, 0xEC, 0xEC));
    bar->setBorderColor(QColor(0xF5, 0x6C, 0x6C));
    bar->setAbnormalInfoText(QStringLiteral("Your camera is used by another program."), QStringLiteral("Try again"));
    layout->addWidget(bar);
    // The second bar shows a plainer form: it has its own background, keeps its initial border
    // colour and has the close button turned off.
    auto *plain = new AbnormalInfoDisplayWidget(page);
    plain->setBackgroundColor(QColor(0xFF, 0xF5, 0xE0));
    plain->setIsDrawCloseBtn(false);
    plain->setAbnormalInfoText(
        QStringLiteral("The network is unstable; the class may stutter for a while."), QString());
    layout->addWidget(plain);
    return page;
});

KIV_GALLERY_DEMO("tips", "QBalloonTip", [](QWidget *stage) -> QWidget * {
    auto *page = new QWidget(stage);
    page->setFixedSize(420, 200);
    page->setStyleSheet(QStringLiteral("background: #e8eaed;"));
    auto *anchor = new QPushButton(QStringLiteral("Raise hand"), page);
    anchor->setGeometry(150, 40, 120, 32);
    // Placed on the page and not on the button; the link to the button is made only by
    // setFollowedWidget().
    auto *tip = new QBalloonTip(page);
    tip->setFollowedWidget(anchor);
    tip->setArrowType(QBalloonTip::BelowCenter);
    tip->setAlwaysShow(true, false);
    tip->setBalloonMessage(QStringLiteral("The teacher has seen your hand"));
    tip->setBtnText(QStringLiteral("OK"));
    // Comes after the anchor, arrow side and texts are set, because the balloon's size and place
    // can depend on all of them.
    tip->showBalloon();
    return page;
});

KIV_GALLERY_DEMO("tips", "BubbleTipsWidget", [](QWidget *stage) -> QWidget * {
    auto *page = new QWidget(stage);
    page->setFixedSize(420, 220);
    // Tied to the page by its object name, so the bubbles on it keep their own backgrounds.
    page->setStyleSheet(QStringLiteral("QWidget#page{background: #f4f6f8;}"));
    page->setObjectName(QStringLiteral("page"));
    // The constructor flag separates the two bubbles: the one built with false is given a button
    // text, the one built with true gets none.
    auto *withButton = new BubbleTipsWidget(false, page);
    withButton->setButtonText(QStringLiteral("Got it"));
    withButton->show(QStringLiteral("Students can now see the whiteboard you share."), 0);
    // Moved after show(), so that this position holds even if show() places the bubble itself.
    withButton->move(20, 20);
    auto *autoClose = new BubbleTipsWidget(true, page);
    autoClose->show(QStringLiteral("Live"), 2);
    // Starts 140 px below the first bubble, which keeps the two apart on the 220 px page.
    autoClose->move(20, 160);
    return page;
});

KIV_GALLERY_DEMO("tips", "CustomBubbleTipsWidget", [](QWidget *stage) -> QWidget * {
    auto *page = new QWidget(stage);
    page->setFixedSize(300, 100);
    page->setStyleSheet(QStringLiteral("QWidget#page{background: #ffffff;}"));
    page->setObjectName(QStringLiteral("page"));
    auto *bubble = new CustomBubbleTipsWidget(page);
    // Embedded: a real pop-up would grab the keyboard.
    bubble->setWindowFlags(Qt::FramelessWindowHint);
    bubble->setBubbleText(QStringLiteral("Students go on stage on entry"));
    bubble->move(40, 28);
    bubble->show();
    return page;
});

KIV_GALLERY_DEMO("tips", "BlankMessageTip", [](QWidget *stage) -> QWidget * {
    auto *page = new QWidget(stage);
    page->setFixedSize(300, 120);
    page->setObjectName(QStringLiteral("page"));
    page->setStyleSheet(QStringLiteral("QWidget#page{background: #e8eaed;}"));
    BlankMessageTip *tip = BlankMessageTip::createInstance(page);
    // The tip measures its text at 12 px; a client gives it that font.
    QFont font = tip->font();
    font.setPixelSize(12);
    // font() returns the font to read only, so the changed copy has to be set back. This is done
    // before setText() and showWidget(), so that the text is measured with the 12 px font in
    // either of them.
    tip->setFont(font);
    tip->setText(QStringLiteral("Link copied"));
    tip->showWidget(QPoint(90, 30));
    return page;
});

KIV_GALLERY_DEMO("tips", "QMyWaiting", [](QWidget *stage) -> QWidget * {
    auto *spinner = new QMyWaiting(stage);
    spinner->setFixedSize(48, 48);
    spinner->setStyleSheet(QStringLiteral("background: #ffffff;"));
    // Started once the size is fixed, so the animation runs at 48 by 48 from its first picture.
    spinner->run();
    return spinner;
});
