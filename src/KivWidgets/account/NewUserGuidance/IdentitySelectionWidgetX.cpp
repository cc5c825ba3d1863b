/*
 * Builds the dark identity page entirely in the constructor: frame and close button come from the
 * Guidance helpers, then heading, subtitle and identity buttons go into one centred column.
 * addIdentityButtons reads the identities and calls back into createIdentityButton for the
 * buttons. A click travels from the button's callback through onIdentitySelectChanged to
 * sigIdentitySelection. The scale is read once, so a page that is already open keeps its sizes.
 */
#include "IdentitySelectionWidgetX.h"

#include "GuidanceFrame.h"
#include "IdentitySelection_p.h"

#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

IdentitySelectionWidgetX::IdentitySelectionWidgetX(const QString &lang, const QJsonObject &object, QWidget *parent)
    : QWidget(parent), m_lang(lang)
{
    using Guidance::scaled;
    using Guidance::scaledFont;
    // Must be set before addIdentityButtons runs below: createIdentityButton is called from there,
    // still inside the constructor, and reads m_scale.
    m_scale = Guidance::darkScale();
    const double s = m_scale;
    m_movable = Guidance::setupDarkFrame(this, s);
    QPushButton *close = Guidance::createDarkCloseButton(this, s);
    connect(close, &QPushButton::clicked, this, &IdentitySelectionWidgetX::sigClose);
    QHBoxLayout *titleRow = Guidance::createDarkTitleRow(close, s);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacerItem(new QSpacerItem(0, scaled(15, s), QSizePolicy::Expanding, QSizePolicy::Fixed));

    auto *heading = new QLabel(trId("ID_SelectIdentity"), this);
    heading->setFixedWidth(scaled(522, s));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;font-weight:600;color:#E6E6E6;padding-left:5px;"
                                          "padding-right:5px;}")
                               .arg(scaledFont(28, s)));
    auto *subTitle = new QLabel(trId("ID_MatchYouBetterFeaturesAndServices"), this);
    subTitle->setFixedWidth(scaled(522, s));
    subTitle->setWordWrap(true);
    subTitle->setAlignment(Qt::AlignCenter);
    subTitle->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;color:#868686;padding-left:5px;padding-right:5px;}")
                                .arg(scaledFont(14, s)));

    column->addWidget(heading);
    column->addSpacing(scaled(10, s));
    column->addWidget(subTitle);
    column->addSpacing(scaled(16, s));
    // The lambda lets a free function reach the protected createIdentityButton. The two scaled
    // numbers are the spacing added per identity (12) and the icon side (50).
    Guidance::addIdentityButtons(this, column, object, m_lang, scaled(12, s), scaled(50, s),
        [this](const QString &name, const QString &description, const int &identityId, const QString &iconAddress) {
            return createIdentityButton(name, description, identityId, iconAddress);
        });
    // Takes up spare height below the last button, so the buttons stay together under the
    // subtitle.
    column->addStretch();
    // Equal stretches on both sides keep the column centred.
    row->addStretch();
    row->addLayout(column);
    row->addStretch();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addSpacing(scaled(24, s));
    page->addLayout(titleRow);
    page->addSpacing(scaled(24, s));
    page->addLayout(row);
    page->addSpacing(scaled(20, s));
}

IdentitySelectionWidgetX::~IdentitySelectionWidgetX() = default;

void IdentitySelectionWidgetX::setCurrentLang(const QString &lang)
{
    m_lang = lang;
}

QPushButton *IdentitySelectionWidgetX::createIdentityButton(
    const QString &name, const QString &description, const int &identityId, const QString &iconAddress)
{
    // The page is the holder, so the callback's captured this stays valid as long as the buttons
    // can be clicked.
    return Guidance::buildIdentityButton(this, Guidance::darkIdentityLook(m_scale), name, description, identityId,
        iconAddress, [this](qulonglong id) { onIdentitySelectChanged(id); });
}

void IdentitySelectionWidgetX::onIdentitySelectChanged(qulonglong identityId)
{
    // Only reports: the choice is not stored and the page stays open until someone else closes it.
    emit sigIdentitySelection(identityId);
}
