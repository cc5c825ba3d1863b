/*
 * Checks icon-and-text widgets by reading their label texts and layout structure instead of their
 * pixels. The two-line widget holds one nested layout for each line in use, so the count of outer
 * items tells how many lines were laid out, and the icon's index in a line tells where it sits.
 * Texts are built to a pixel width from the label's own font, so they can be placed on either side
 * of a limit such as 200 - 16 = 184. The widgets are not shown, so the tests ask isHidden, which
 * needs no visible parent.
 */
#include "basic/labels/IconTextView.h"
#include "basic/labels/MaxTwoLineLabelWithIconWidget.h"

#include "MessageCapture.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int kWidth = 200;
constexpr int kIcon = 16;

QLabel *label(const QWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QLatin1String(name));
}

QBoxLayout *lineLayout(const QWidget &w, int line)
{
    // itemAt gives null for a line that does not exist, which must be checked before layout() is
    // called on it.
    QLayoutItem *item = w.layout()->itemAt(line);
    return item ? qobject_cast<QBoxLayout *>(item->layout()) : nullptr;
}

int stretchCount(const QBoxLayout *layout)
{
    // A stretch is stored in the layout as a spacer item, which is what is counted here.
    int n = 0;
    for (int i = 0; i < layout->count(); ++i)
        n += layout->itemAt(i)->spacerItem() ? 1 : 0;
    return n;
}

// Words until the text is at least the given number of pixels wide.
QString textOfWidth(const QFont &font, int pixels)
{
    // The counter keeps the words different: "word0 word1" and so on. Trimming removes the last
    // blank after the width was reached, so the result can fall slightly short of the wanted
    // width; callers that need a narrow range measure it again.
    QString text;
    const QFontMetrics fm(font);
    for (int i = 0; fm.horizontalAdvance(text) < pixels; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    return text.trimmed();
}

} // namespace

class TestIconTextViews : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_capture.reset(new MessageCapture); }
    void cleanup()
    {
        KIV_VERIFY_NO_PROBLEMS(*m_capture);
        m_capture.reset();
    }

    void verticalViewStacksCentred();
    void horizontalViewHasFixedIcon();
    void labelFixedSizeKeepsMinusOne();
    void shortTextStaysOnOneLineWithIcon();
    void longTextMovesIconToSecondLine();
    void manyLinesAreCutToTwo();
    void repeatGuardKeepsLayout();
    void iconLeadsFirstLine();
    void stretchAddedOnce();
    void iconWidthOnlyChangesNextLayout();
    void emptyTextLeavesLabelsEmpty();
    void widgetWidthIsUsedWhenAsked();

private:
    QScopedPointer<MessageCapture> m_capture;
};

void TestIconTextViews::verticalViewStacksCentred()
{
    VerticalIconTextView view(nullptr);
    QVERIFY(view.testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(view.getIconLabel()->objectName(), QStringLiteral("iconLabel"));
    QCOMPARE(view.getTextLabel()->objectName(), QStringLiteral("textLabel"));
    QCOMPARE(view.getLayout()->spacing(), 8);
    QCOMPARE(view.getLayout()->contentsMargins(), QMargins());
    QCOMPARE(view.getLayout()->alignment(), Qt::AlignCenter);
    QCOMPARE(view.getLayout()->indexOf(view.getIconLabel()), 0);
    QCOMPARE(view.getLayout()->indexOf(view.getTextLabel()), 1);
    QCOMPARE(view.getIconLabel()->alignment(), Qt::AlignCenter);
    view.setText(QStringLiteral("Share"));
    QCOMPARE(view.getTextLabel()->text(), QStringLiteral("Share"));
}

void TestIconTextViews::horizontalViewHasFixedIcon()
{
    HorizontalIconTextView view(nullptr);
    QCOMPARE(view.getIconLabel()->minimumSize(), QSize(28, 28));
    QCOMPARE(view.getIconLabel()->maximumSize(), QSize(28, 28));
    QCOMPARE(view.getLayout()->spacing(), 0);
    QCOMPARE(view.getLayout()->alignment(), Qt::AlignCenter);
    QCOMPARE(view.getLayout()->indexOf(view.getIconLabel()), 0);
    QCOMPARE(view.getLayout()->indexOf(view.getTextLabel()), 1);
}

void TestIconTextViews::labelFixedSizeKeepsMinusOne()
{
    VerticalIconTextView view(nullptr);
    // -1 leaves that dimension free, and the last argument picks the text label (true) or the icon
    // label (false).
    view.setLabelFixedSize(40, -1, true);
    QCOMPARE(view.getTextLabel()->minimumWidth(), 40);
    QCOMPARE(view.getTextLabel()->maximumWidth(), 40);
    QCOMPARE(view.getTextLabel()->maximumHeight(), QWIDGETSIZE_MAX);
    view.setLabelFixedSize(-1, 24, false);
    QCOMPARE(view.getIconLabel()->maximumHeight(), 24);
    QCOMPARE(view.getIconLabel()->maximumWidth(), QWIDGETSIZE_MAX);
}

void TestIconTextViews::shortTextStaysOnOneLineWithIcon()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, true, kWidth, kIcon, QStringLiteral("Quiz"));
    QCOMPARE(label(w, "firstLineTxtLabel")->text(), QStringLiteral("Quiz"));
    QVERIFY(label(w, "secondLineTxtLabel")->isHidden());
    QCOMPARE(w.layout()->count(), 1);
    // Index 1 puts the icon right after the text in the same line.
    QCOMPARE(lineLayout(w, 0)->indexOf(w.getIconLabel()), 1);
    QVERIFY(!w.getIconLabel()->isHidden());
    QCOMPARE(w.getIconLabel()->maximumSize(), QSize(kIcon, kIcon));
}

void TestIconTextViews::longTextMovesIconToSecondLine()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, true, kWidth, kIcon);
    const QFont font = label(w, "firstLineTxtLabel")->font();
    // Fits the whole width but not the width beside the icon.
    QString text = textOfWidth(font, kWidth - kIcon + 1);
    // Whole words can overshoot 200 px, so characters are cut until the text fits. The check below
    // makes sure it is still wider than 184 px, where the icon no longer fits beside it.
    while (QFontMetrics(font).horizontalAdvance(text) > kWidth)
        text.chop(1);
    QVERIFY(QFontMetrics(font).horizontalAdvance(text) > kWidth - kIcon);
    w.setText(text, false);

    QCOMPARE(w.layout()->count(), 2);
    QLabel *second = label(w, "secondLineTxtLabel");
    QVERIFY(!second->isHidden());
    // Joining the two lines gives the text back exactly, so the break must not swallow a blank.
    QCOMPARE(label(w, "firstLineTxtLabel")->text() + second->text(), text);
    QCOMPARE(lineLayout(w, 0)->indexOf(w.getIconLabel()), -1);
    QCOMPARE(lineLayout(w, 1)->indexOf(w.getIconLabel()), 1);

    // Going back to a short text has to undo the second line: its layout leaves the outer one and
    // the icon returns to the first.
    w.setText(QStringLiteral("Quiz"), false);
    QCOMPARE(w.layout()->count(), 1);
    QVERIFY(second->isHidden());
    QCOMPARE(lineLayout(w, 0)->indexOf(w.getIconLabel()), 1);
}

void TestIconTextViews::manyLinesAreCutToTwo()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, true, kWidth, kIcon);
    const QFont font = label(w, "firstLineTxtLabel")->font();
    const QString text = textOfWidth(font, kWidth * 4);
    w.setText(text, false);
    // Only the second line shares its width with the icon: the first may use 200 px, the second
    // 184 including the ellipsis.
    const QString first = label(w, "firstLineTxtLabel")->text();
    const QString second = label(w, "secondLineTxtLabel")->text();
    QVERIFY(text.startsWith(first));
    QVERIFY(QFontMetrics(font).horizontalAdvance(first) <= kWidth);
    QVERIFY(second.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(font).horizontalAdvance(second) <= kWidth - kIcon);
}

void TestIconTextViews::repeatGuardKeepsLayout()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, false, kWidth, kIcon, QStringLiteral("Quiz"));
    // Changes the label behind the widget's back. If the foreign text survives the next call,
    // setText saw the same text and flag and did nothing.
    label(w, "firstLineTxtLabel")->setText(QStringLiteral("changed"));
    w.setText(QStringLiteral("Quiz"), false);
    QCOMPARE(label(w, "firstLineTxtLabel")->text(), QStringLiteral("changed"));
    // Same text, other flag: laid out again (against the widget's own width).
    w.resize(300, 40);
    w.setText(QStringLiteral("Quiz"), true);
    QCOMPARE(label(w, "firstLineTxtLabel")->text(), QStringLiteral("Quiz"));
}

void TestIconTextViews::iconLeadsFirstLine()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, false, kWidth, kIcon, QString(), false, true, 6);
    const QFont font = label(w, "firstLineTxtLabel")->font();
    w.setText(QStringLiteral("Quiz"), false);
    QVERIFY(!w.getIconLabel()->isHidden());
    QCOMPARE(lineLayout(w, 0)->indexOf(w.getIconLabel()), 0);
    QCOMPARE(lineLayout(w, 0)->spacing(), 6);
    QCOMPARE(w.layout()->count(), 1);

    const QString text = textOfWidth(font, kWidth * 3);
    w.setText(text, false);
    QCOMPARE(w.layout()->count(), 2);
    QCOMPARE(lineLayout(w, 0)->indexOf(w.getIconLabel()), 0);
    // Icon and spacing come off the first line here: 200 - 16 - 6 = 178.
    QVERIFY(QFontMetrics(font).horizontalAdvance(label(w, "firstLineTxtLabel")->text()) <= kWidth - kIcon - 6);
    const QString second = label(w, "secondLineTxtLabel")->text();
    QVERIFY(second.endsWith(QChar(0x2026)));
    // The second line has the full width.
    QVERIFY(QFontMetrics(font).horizontalAdvance(second) > kWidth - kIcon - 6 - QFontMetrics(font).maxWidth() * 2);
}

void TestIconTextViews::stretchAddedOnce()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, true, kWidth, kIcon, QStringLiteral("Quiz"), true);
    const QFont font = label(w, "firstLineTxtLabel")->font();
    const QString longText = textOfWidth(font, kWidth * 2);
    QCOMPARE(stretchCount(lineLayout(w, 0)), 1);
    // Switches between two lines and one several times, since a stretch added on each layout pass
    // would pile up.
    for (int i = 0; i < 3; ++i) {
        w.setText(longText, false);
        w.setText(QStringLiteral("Quiz %1").arg(i), false);
    }
    QCOMPARE(stretchCount(lineLayout(w, 0)), 1);
    QCOMPARE(lineLayout(w, 0)->indexOf(w.getIconLabel()), 1);
}

void TestIconTextViews::iconWidthOnlyChangesNextLayout()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, true, kWidth, kIcon);
    const QFont font = label(w, "firstLineTxtLabel")->font();
    // The text must end up wider than 140 px and at most 184 px: it then fits beside a 16 px icon
    // but not beside one of 60 px, which leaves 200 - 60 = 140.
    QString text = textOfWidth(font, kWidth - 40);
    while (QFontMetrics(font).horizontalAdvance(text) > kWidth - kIcon)
        text.chop(1);
    QVERIFY(QFontMetrics(font).horizontalAdvance(text) > kWidth - 60);
    w.setText(text, false);
    QCOMPARE(w.layout()->count(), 1);
    // Takes effect only in the next layout: the icon label keeps 16 px and the line count does not
    // change yet.
    w.setIconWidth(60);
    QCOMPARE(w.getIconLabel()->maximumSize(), QSize(kIcon, kIcon));
    QCOMPARE(w.layout()->count(), 1);
    w.setText(text, false); // a repeat: nothing happens
    QCOMPARE(w.layout()->count(), 1);
    // The added blank makes the text differ from the last one, which gets past the repeat check
    // and lets the 60 px count.
    w.setText(text + QStringLiteral(" "), false);
    QCOMPARE(w.layout()->count(), 2);
}

void TestIconTextViews::emptyTextLeavesLabelsEmpty()
{
    MaxTwoLineLabelWithIconWidget w(nullptr, false, kWidth, kIcon, QString());
    QVERIFY(label(w, "firstLineTxtLabel")->text().isEmpty());
    QVERIFY(label(w, "secondLineTxtLabel")->text().isEmpty());
    QVERIFY(label(w, "secondLineTxtLabel")->isHidden());
    QVERIFY(w.getIconLabel()->isHidden());
    w.setText(QString(), false);
    QCOMPARE(w.layout()->count(), 1);
}

void TestIconTextViews::widgetWidthIsUsedWhenAsked()
{
    // 1000 px would hold the 300 px text on one line. With the flag true the limit is the widget's
    // own width less its margins, 140 - 10 - 10 = 120, so two lines are needed.
    MaxTwoLineLabelWithIconWidget w(nullptr, false, 1000, kIcon);
    w.setContentsMargins(10, 0, 10, 0);
    w.resize(140, 40);
    const QFont font = label(w, "firstLineTxtLabel")->font();
    w.setText(textOfWidth(font, 300), true);
    QCOMPARE(w.layout()->count(), 2);
    QVERIFY(QFontMetrics(font).horizontalAdvance(label(w, "firstLineTxtLabel")->text()) <= 120);
}

QTEST_MAIN(TestIconTextViews)
#include "tst_icontextviews.moc"
