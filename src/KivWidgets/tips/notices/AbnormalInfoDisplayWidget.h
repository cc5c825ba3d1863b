#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

class QPropertyAnimation;
class QTextBlock;
class QTextFrame;

// A hand-painted warning bar: a rounded rectangle with a warning icon, a
// wrapping rich-text message with an optional link after it and an optional
// close cross. Its height follows the text. Set colours, font size and
// margins before the text: only setAbnormalInfoText and a resize lay it out.
class KIVWIDGETS_EXPORT AbnormalInfoDisplayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor m_backgroupColor READ getBackgroundColor WRITE setBackgroundColor)

public:
    explicit AbnormalInfoDisplayWidget(QWidget *parent = nullptr);
    ~AbnormalInfoDisplayWidget() override;

    void setBorderRadius(int radius);
    void setWarningIconPath(const QString &path);
    void setCloseBtnIconPath(const QString &path);
    void setBorderColor(const QColor &color);
    // Without a repaint.
    void setBackgroupColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    QColor getBackgroundColor() const;
    void setAbnormalInfoText(const QString &text, const QString &link);
    void setFontSize(int pixelSize);
    // An empty link colour keeps the current one.
    void setAbnormalInfoTextColor(const QString &textColor, const QString &linkColor);
    void setIsDrawCloseBtn(bool draw);
    void setBorderMargin(const QMargins &margins);
    // Also moves the warning icon down to the margin's top.
    void setTextMargin(const QMargins &margins);
    // Fades the background twice from startColor back to its colour.
    void playAnimation(const QColor &startColor);

signals:
    void closeWidget();
    void clickLinkText();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct LinkRecord {
        int start = 0;
        int end = 0;
        QString target;
    };

    void analyzeAbnormalInfo();
    void findLink();
    void searchLink(QTextFrame *frame);
    void searchLink(const QTextBlock &block);
    bool hoverLink(int position, QString &target) const;
    QRect getValidRect() const;
    QRect getCloseBtnRect() const;
    QRect getWaringIconRect() const;
    QRect getTextContentRect() const;
    int hitPosition(const QPoint &point) const;
    bool onCloseButton(const QPoint &point) const;

    QTextDocument m_textDocument;
    QTextCursor m_textCursor;
    int m_borderRadius = 6;
    QString m_text;
    QString m_link;
    QString m_textColor = QStringLiteral("#1C1F25");
    QString m_linkColor = QStringLiteral("#009265");
    QSize m_warningIconSize = QSize(17, 17);
    int m_warningIconLeft = 10;
    int m_warningIconTop = 10;
    QSize m_closeBtnSize = QSize(14, 14);
    int m_closeBtnRight = 12;
    int m_closeBtnTop = 12;
    bool m_drawCloseBtn = true;
    QMargins m_borderMargin = QMargins(12, 8, 12, 8);
    QMargins m_textMargin = QMargins(6, 10, 6, 10);
    QString m_warningIconPath = QStringLiteral(":/im/images/common/warning_red.svg");
    QString m_closeIconPath = QStringLiteral(":/im/images/common/close.svg");
    bool m_borderColorSet = false;
    QColor m_borderColor;
    QColor m_backgroundColor;
    QList<LinkRecord> m_links;
    QPropertyAnimation *m_animation = nullptr;
};
