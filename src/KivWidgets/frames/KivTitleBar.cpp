/*
 * Builds a fixed-height bar from two side-by-side columns, a title label on the left and a close
 * button on the right. The dark flag picks both the style sheet and the column margins, so the two
 * have to be changed together. The sheet finds its targets by object name, which ties the names
 * set in the constructor to the selectors. A click on the button is passed on as the bar's own
 * signal.
 */
#include "KivTitleBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// %1 stands for the corner radius and is filled in by initUiStyle(). The eight-digit border colour
// is alpha first: 14 hex is 20 of 255, so the line is white at about 8 percent opacity.
const char kDarkStyle[]
    = "QWidget#kivTitleBar{background-color:#2F2F2F;border-top-left-radius:%1px;border-top-right-radius:%1px;"
      "border-bottom:1px solid #14FFFFFF;}"
      "QLabel#titleLabel{font-size:12px;color:#808080; padding-top: 4px;}"
      "QPushButton#closeBtn{background-color:transparent;border: none; padding: 5px; "
      "image: url(:/images/classroom/button/close_normal.svg);}"
      "QPushButton#closeBtn:hover{image: url(:/images/classroom/button/close_hover.svg);}";

const char kLightStyle[]
    = "QWidget#kivTitleBar{background-color:#FFFFFF;border-top-left-radius:%1px;border-top-right-radius:%1px;}"
      "QLabel#titleLabel{font-size:16px;color:#111111;}"
      "QPushButton#closeBtn{background: transparent; border: none;image:url(:/im/images/MainWindow/close_normal.svg);}"
      "QPushButton#closeBtn:hover{image:url(:/im/images/MainWindow/close_hover.svg);}"
      "QPushButton#closeBtn:pressed{image:url(:/im/images/MainWindow/close_pressed.svg);}";

} // namespace

KivTitleBar::KivTitleBar(
    QWidget *parent, int height, int radius, const QSize &closeBtnSize, const QString &title, bool dark)
    : QWidget(parent), m_radius(radius), m_dark(dark)
{
    initUiStyle();
    // A plain QWidget subclass doesn't paint a style sheet background by itself; without this
    // attribute the colour and the rounded corners would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(height);
    setObjectName(QStringLiteral("kivTitleBar"));
    setContentsMargins(0, 0, 0, 0);

    auto *mainLayout = new QHBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    auto *titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(0);
    titleColumn->setAlignment(Qt::AlignLeft);
    auto *closeColumn = new QVBoxLayout;
    closeColumn->setSpacing(0);

    auto *titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    if (m_dark) {
        titleColumn->setContentsMargins(12, 0, 0, 0);
        closeColumn->setContentsMargins(0, 0, 6, 0);
        titleLabel->setAlignment(Qt::AlignLeft);
    } else {
        // The light look places both parts by margins from the top: the title starts 30 pixels
        // down, the button 16 pixels down and 16 in from the right. A button 24 pixels high
        // therefore needs a bar of at least 40.
        titleColumn->setContentsMargins(30, 30, 0, 0);
        closeColumn->setContentsMargins(0, 16, 16, 0);
        titleLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    titleColumn->addWidget(titleLabel);
    mainLayout->addLayout(titleColumn);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(closeBtnSize);
    connect(m_closeBtn, &QPushButton::clicked, this, &KivTitleBar::signalCloseBtnClick);
    closeColumn->addWidget(m_closeBtn);
    // The stretch takes the spare height below the button, which keeps it at the top of its
    // column.
    closeColumn->addStretch();
    mainLayout->addLayout(closeColumn);

    setLayout(mainLayout);
    titleLabel->setText(title);
}

QPushButton *KivTitleBar::getCloseBtn() const
{
    return m_closeBtn;
}

void KivTitleBar::setCloseBtnDown()
{
    if (!m_closeBtn)
        return;
    // setDown() changes only the drawn state and emits no clicked signal, so the owner isn't told
    // to close again.
    m_closeBtn->setDown(false);
    // Setting the sheet again re-polishes the button, so it drops any pressed or hover image.
    m_closeBtn->setStyleSheet(m_closeBtn->styleSheet());
}

void KivTitleBar::initUiStyle()
{
    // A single arg() call replaces both %1 marks: radius 8 gives 8px for the left and the right
    // top corner.
    setStyleSheet(QString::fromLatin1(m_dark ? kDarkStyle : kLightStyle).arg(m_radius));
}
