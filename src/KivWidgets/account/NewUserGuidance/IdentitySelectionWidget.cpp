/*
 * Shows the light page on which the user picks an identity, and reports the pick as a signal. The
 * constructor sets up the frame and subtitle, then lets addIdentityButtons fill the column,
 * calling back createIdentityButton for each card. A click on a card goes through
 * onIdentitySelectChanged and leaves as sigIdentitySelection.
 */
#include "IdentitySelectionWidget.h"

#include "GuidanceFrame.h"
#include "IdentitySelection_p.h"

#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

IdentitySelectionWidget::IdentitySelectionWidget(const QString &lang, const QJsonObject &object, QWidget *parent)
    : KivLoginWidgetBase(parent), m_lang(lang)
{
    // Has to come first: it installs the content widget that createIdentityButton later uses as
    // the parent of the cards.
    QWidget *content = Guidance::setupLightFrame(this, Guidance::kLightHeight, trId("ID_SelectYourIdentity"));

    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacerItem(new QSpacerItem(0, 15, QSizePolicy::Expanding, QSizePolicy::Fixed));

    auto *subTitle = new QLabel(trId("ID_SelectYourRealIdentity"), content);
    // The same width as a card at scale 1, so the subtitle lines up with the cards.
    subTitle->setFixedWidth(522);
    subTitle->setWordWrap(true);
    subTitle->setStyleSheet(QStringLiteral("QLabel{font-size:14px;color:#868686;padding-left:5px;padding-right:5px;}"));

    column->addSpacing(24);
    column->addWidget(subTitle);
    column->addSpacing(16);
    // The factory runs during this call, while the page is still under construction. The 12 is the
    // gap after each card and the 50 the side of a downloaded icon.
    Guidance::addIdentityButtons(this, column, object, m_lang, 12, 50,
        [this](const QString &name, const QString &description, const int &identityId, const QString &iconAddress) {
            return createIdentityButton(name, description, identityId, iconAddress);
        });
    column->addStretch();
    row->addStretch();
    row->addLayout(column);
    row->addStretch();

    Guidance::styleLightCloseButton(this);
    connect(this, &KivLoginWidgetBase::clickedClose, this, &IdentitySelectionWidget::sigClose);
    connect(this, &KivLoginWidgetBase::clickedMinimize, this, &QWidget::showMinimized);
}

IdentitySelectionWidget::~IdentitySelectionWidget() = default;

void IdentitySelectionWidget::setCurrentLang(const QString &lang)
{
    // Only the stored value changes; cards already built keep the names of the language given to
    // the constructor.
    m_lang = lang;
}

QPushButton *IdentitySelectionWidget::createIdentityButton(
    const QString &name, const QString &description, const int &identityId, const QString &iconAddress)
{
    return Guidance::buildIdentityButton(contentWidget(), Guidance::lightIdentityLook(), name, description, identityId,
        iconAddress, [this](qulonglong id) { onIdentitySelectChanged(id); });
}

void IdentitySelectionWidget::onIdentitySelectChanged(qulonglong identityId)
{
    emit sigIdentitySelection(identityId);
}
