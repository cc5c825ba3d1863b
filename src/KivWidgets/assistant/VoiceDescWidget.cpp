/*
 * Turns speech-recognition results into a two-line rolling transcript and swaps it for a tip when
 * nothing is being said. speakingText takes each partial result, keeps the one before it, and
 * updateVoiceText renders the history plus a diff of the two, measures it off screen and scrolls
 * the last lines into view. slotFlushFinalText then moves the finished sentence into the history,
 * at once or after a short delay. updateInitUI is the way back to the tip and drops the whole
 * transcript. The two timers, the state and the three text members are shared by these paths, so
 * text must be committed before the next sentence overwrites it.
 */
#include "VoiceDescWidget.h"

#include "KivLogging_p.h"
#include "basic/TrId.h"
#include "frames/panels/QMoveHandler.h"

#include "KivSettings.h"
#include "diff_match_patch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVariantAnimation>
#include <QtDebug>

#include <cmath>

namespace {

// Restarted by each speakingText call, so it measures the gap since the last text, not the length
// of the speech.
constexpr int kSilenceMs = 3000;
constexpr int kFlushDelayMs = 500;
constexpr int kScrollDelayMs = 50;
constexpr int kScrollStartDelayMs = 10;
constexpr int kScrollDurationMs = 300;
// A transcript of more than kMaxLines laid-out lines is cut to its last kKeptLines; cutting well
// below the limit means the trim does not recur with each new line.
constexpr int kMaxLines = 20;
constexpr int kKeptLines = 10;

const QString kPendingStyle = QStringLiteral("color: rgba(255, 252, 252, 0.4); font-size:%1px; font-weight:Medium;");
const QString kHistoryStyle = QStringLiteral("color: #ffffff; ");

// The text is escaped, so characters such as "<" in recognised speech show as text. The
// three-argument arg() substitutes in one pass, so a "%1" inside the text is left alone.
QString span(const QString &opening, const QString &text)
{
    return QStringLiteral("%1%2%3").arg(opening, text.toHtmlEscaped(), QStringLiteral("</span>"));
}

QString openingTag(const QString &style)
{
    return QStringLiteral("<span style=\"%1\">").arg(style);
}

// Entries are joined without a separator, so any space between two sentences or lines has to be
// part of the entries themselves.
QString historySpans(const QStringList &history)
{
    QString html;
    const QString opening = openingTag(kHistoryStyle);
    for (const QString &entry : history)
        html += span(opening, entry);
    return html;
}

// The code points of a text, each as its own string (a surrogate pair stays whole).
QStringList characters(const QString &text)
{
    QStringList out;
    for (int i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        out.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return out;
}

// Expects one string as made by characters(): one UTF-16 unit or a surrogate pair. An empty string
// would break the at(0) access.
bool isPunctOrSpace(const QString &character)
{
    const uint code
        = character.size() == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1)) : character.at(0).unicode();
    return QChar::isPunct(code) || QChar::isSpace(code);
}

} // namespace

// initBaseData must run before initUI, which sizes its widgets from the line height and text
// width. The timers have to exist before the first show, because showEvent leads to updateInitUI,
// which stops both.
VoiceDescWidget::VoiceDescWidget(double scale, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_backgroundImage(QStringLiteral(":/images/classroom/voicedesc.svg"))
{
    setFixedSize(scaled(375), scaled(108));
    initBaseData();
    initUI();

    m_silenceTimer = new QTimer(this);
    m_silenceTimer->setInterval(kSilenceMs);
    connect(m_silenceTimer, &QTimer::timeout, this, &VoiceDescWidget::onSilence);
    m_flushTimer = new QTimer(this);
    m_flushTimer->setInterval(kFlushDelayMs);
    connect(m_flushTimer, &QTimer::timeout, this, &VoiceDescWidget::slotFlushFinalText);

    m_moveHandler = new QMoveHandler(this, this, false);
}

VoiceDescWidget::~VoiceDescWidget() = default;

int VoiceDescWidget::scaled(int base) const
{
    return int(std::floor(base * m_scale));
}

// Each step rounds down. At scale 1.25 the font is 25 px, the line height floor(37.5) = 37, the
// text width 468 - 2 * 30 = 408 and the two-line height 74. The two-line height is an exact
// multiple of the line height, so scroll positions fall on whole lines.
void VoiceDescWidget::initBaseData()
{
    m_lineHeight = int(std::floor(scaled(m_baseFontSize) * 1.5));
    m_textWidth = scaled(375) - 2 * scaled(24);
    m_twoLineHeight = 2 * m_lineHeight;
}

void VoiceDescWidget::initUI()
{
    auto *layout = new QHBoxLayout(this);
    // Centres the two lines vertically: at scale 1 this is (108 - 60) / 2 = 24 above and below.
    const int vertical = (scaled(108) - m_twoLineHeight) / 2;
    layout->setContentsMargins(scaled(24), vertical, scaled(24), vertical);
    layout->setSpacing(0);

    m_tipLabel = new QLabel(this);
    // Mouse events fall through the label to the widget beneath it, so the text does not swallow
    // them.
    m_tipLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent; border:none; color: rgba(255, 252, 252, "
                                             "0.4); font-size:%1px; font-weight:medium;}")
                                  .arg(scaled(m_baseFontSize)));
    layout->addWidget(m_tipLabel, 0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFixedSize(m_textWidth, m_twoLineHeight);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{ border:none; background:transparent;}"));
    // The bar is hidden but still does the scrolling: updateVoiceText and scrollSmoothly set its
    // value directly.
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_verticalBar = m_scrollArea->verticalScrollBar();
    connect(m_verticalBar, &QScrollBar::rangeChanged, this,
        [](int min, int max) { qCInfo(lcKivAssistant) << "min is :" << min << ", max is :" << max; });
    m_scrollArea->horizontalScrollBar()->setEnabled(false);
    layout->addWidget(m_scrollArea, 0, Qt::AlignVCenter);

    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it. Its fixed size overrides the resizing that setWidgetResizable would do.
    m_textLabel = new QLabel;
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textLabel->setFixedSize(m_textWidth, m_twoLineHeight);
    m_textLabel->setStyleSheet(QStringLiteral("border:none; background: transparent;"));
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::RichText);
    m_scrollArea->setWidget(m_textLabel);
}

// Takes the whole current sentence so far, not just the newly added words. While the panel is
// hidden the text is dropped, but the silence timer still restarts, so signalSiltent is still sent
// three seconds after the last text.
void VoiceDescWidget::speakingText(const QString &text)
{
    if (!isVisible()) {
        qCInfo(lcKivAssistant) << "asr===user hide asr, do not process text";
        qCInfo(lcKivAssistant) << "asr===reset wait timer when user hide asr";
        m_silenceTimer->start();
        return;
    }
    qCInfo(lcKivAssistant) << "asr===receive text";
    // A sentence waiting for its delayed commit must enter the history before m_currentText is
    // overwritten. The flush also empties m_currentText, so the new sentence has no predecessor to
    // be compared with and starts fully dim.
    if (m_flushTimer->isActive())
        slotFlushFinalText();
    m_silenceTimer->stop();
    if (m_state != VoiceDescState::Voice)
        updateVoiceUI();
    m_previousText = m_currentText;
    m_currentText = text;
    updateVoiceText();
    m_silenceTimer->start();
}

// Renders the sentence through speakingText first, because the diff made there sets m_changed,
// which decides between committing now and after 500 ms.
void VoiceDescWidget::flushFinalText(const QString &text)
{
    if (m_flushTimer->isActive())
        slotFlushFinalText();
    speakingText(text);
    // A final text that revised earlier words keeps its underlines a moment.
    if (m_changed)
        m_flushTimer->start();
    else
        slotFlushFinalText();
}

// Resets to the tip on every call, even with unchanged values, so a running transcript is dropped.
void VoiceDescWidget::micStateChanged(bool valid, bool open)
{
    m_micValid = valid;
    m_micOpen = open;
    updateInitUI();
}

// A repeated notification of the same state returns early and leaves a running transcript alone.
void VoiceDescWidget::moxiAwakeStateChanged(bool awake)
{
    qCInfo(lcKivAssistant) << "voice desc moxi status :" << m_awake << ", and will change :" << awake;
    if (m_awake == awake)
        return;
    m_awake = awake;
    updateInitUI();
}

void VoiceDescWidget::setMoveScope(const QRect &scope)
{
    qCInfo(lcKivAssistant) << "XXXXXXX===voice desc move scope :" << scope;
    m_moveHandler->setMoveScope(scope);
}

// Ends the same way as a silence timeout but without waiting for it. The tip shown still depends
// on the microphone and awake flags.
void VoiceDescWidget::forceListeningStatus()
{
    updateInitUI();
    emit signalSiltent();
}

void VoiceDescWidget::enableSendPosSignal(bool enable)
{
    m_sendPosSignal = enable;
}

// QTimer repeats by default, so the timer is stopped to report a silence only once.
void VoiceDescWidget::onSilence()
{
    m_silenceTimer->stop();
    updateInitUI();
    emit signalSiltent();
}

void VoiceDescWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(qRound(width() * ratio), qRound(height() * ratio));
    // The SVG is rendered again only when the size in device pixels changes, for example on a
    // screen with another ratio: 375 x 108 at ratio 1.5 needs a 563 x 162 image. Other repaints
    // reuse the cached image.
    if (m_renderedBackground.size() != deviceSize) {
        m_renderedBackground = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        m_renderedBackground.fill(Qt::transparent);
        QSvgRenderer renderer(m_backgroundImage);
        QPainter imagePainter(&m_renderedBackground);
        imagePainter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    }
    painter.drawImage(rect(), m_renderedBackground);
    painter.end();
    QWidget::paintEvent(event);
}

// Only moves made through the drag handler are reported, so a position set by code does not echo
// back as a drag. The handler is created last in the constructor, hence the null check.
void VoiceDescWidget::moveEvent(QMoveEvent *event)
{
    if (m_sendPosSignal && m_moveHandler && m_moveHandler->isMoving())
        emit signalVocieDescPosChanged();
    QWidget::moveEvent(event);
}

// Each show starts from the tip with an empty transcript.
void VoiceDescWidget::showEvent(QShowEvent *event)
{
    updateInitUI();
    QWidget::showEvent(event);
}

// Stopping both timers keeps a commit or silence signal from the discarded speech from arriving
// later. The text label returns to two lines, the height from which updateVoiceText measures
// growth.
void VoiceDescWidget::updateInitUI()
{
    qCInfo(lcKivAssistant) << "asr===update init ui, mic state is :" << m_micOpen
                           << ", moxi awake state is :" << m_awake;
    m_silenceTimer->stop();
    m_flushTimer->stop();
    m_history.clear();
    m_currentText.clear();
    m_previousText.clear();
    m_state = VoiceDescState::Init;
    m_textLabel->clear();
    m_textLabel->setFixedSize(m_textWidth, m_twoLineHeight);
    m_scrollArea->hide();

    QString tip;
    // The order sets the priority: a closed microphone hides the other reasons, and an unusable
    // one hides the wake-up tip.
    if (!m_micOpen)
        tip = trId("ID_VoiceAI_Mute");
    else if (!m_micValid)
        tip = trId("ID_VoiceAI_NeedUseLocalMic");
    else if (!m_awake)
        tip = trId("ID_AIVoice_AsrAwakeTip");
    else
        tip = getListeningText();
    m_tipLabel->setText(tip);
    m_tipLabel->show();
    update();
}

// Only the "zh" interface gets a command example on the second line; elsewhere that line stays
// empty. The values go in through one multi-argument arg() call, so a percent sign in a
// translation is not taken for a placeholder.
QString VoiceDescWidget::getListeningText() const
{
    const QString family = font().family();
    const QString fontSize = QString::number(scaled(m_baseFontSize));
    const QString lineHeight = QString::number(m_lineHeight);
    const QString listening = trId("ID_AiVoice_Listening");
    if (KivSettings::instance(QString())->getUiLang() == QLatin1String("zh")) {
        // replace(), not arg(): a catalogue without the placeholder is no warning.
        const QString example
            = trId("ID_AiCmdExample_ForExample").replace(QLatin1String("%1"), m_exampleTool.getCommandExmaple());
        return QStringLiteral("<html><head/><body><p style=\"font-family:%1; line-height:%6px;\">"
                              "<span style=\"font-size:%2px; font-weight:Medium; color:#717070;\">%3</span><br>"
                              "<span style=\"font-size:%4px; color:#717070;\">%5</span></p></body></html>")
            .arg(family, fontSize, listening, QString::number(scaled(16)), example, lineHeight);
    }
    return QStringLiteral("<html><head/><body><p style=\"font-family:%1; line-height:%2px;\">"
                          "<span style=\"font-size:%3px; font-weight:Medium; color:#717070;\">%4</span><br>"
                          "</p></body></html>")
        .arg(family, lineHeight, fontSize, listening);
}

void VoiceDescWidget::updateVoiceUI()
{
    qCInfo(lcKivAssistant) << "update voice ui";
    m_state = VoiceDescState::Voice;
    m_tipLabel->hide();
    m_textLabel->clear();
    m_textLabel->setFixedSize(m_textWidth, m_twoLineHeight);
    m_scrollArea->show();
    update();
}

QString VoiceDescWidget::paragraphOpening() const
{
    return QStringLiteral("<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                          "-qt-block-indent:0; text-indent:0px; line-height:%2px; font-size:%1px; "
                          "font-weight:Medium; \">")
        .arg(QString::number(scaled(m_baseFontSize)), QString::number(m_lineHeight));
}

// Rebuilds the complete HTML each time. The label's current height serves as the record of where
// the last scroll ended, so it is read before the label is resized.
void VoiceDescWidget::updateVoiceText()
{
    // Finishes a running scroll at once, so the next one starts from where this one was heading
    // and not from a point halfway.
    if (m_scrollAnimation && m_scrollAnimation->state() == QAbstractAnimation::Running) {
        m_scrollAnimation->stop();
        if (m_verticalBar)
            m_verticalBar->setValue(m_scrollAnimation->endValue().toInt());
    }

    QString html = paragraphOpening() + historySpans(m_history);
    if (!m_currentText.isEmpty()) {
        if (m_previousText.isEmpty())
            html += span(openingTag(kPendingStyle.arg(scaled(m_baseFontSize))), m_currentText);
        else
            html += generateDiffText(m_previousText, m_currentText);
    }
    html += QStringLiteral("</p>");

    const int shownHeight = m_textLabel->height();
    // A hidden twin of the visible label, made on first use, that gives the natural height while
    // the visible one has a fixed size. Its text is also what slotFlushFinalText reads, so it must
    // hold the latest HTML.
    if (!m_measureLabel) {
        m_measureLabel = new QLabel(this);
        m_measureLabel->hide();
        m_measureLabel->setFixedWidth(m_textWidth);
        m_measureLabel->setStyleSheet(QStringLiteral("border:none; background: transparent; margin:0px;"));
        m_measureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_measureLabel->setWordWrap(true);
        m_measureLabel->setScaledContents(true);
        m_measureLabel->setTextFormat(Qt::RichText);
    }
    m_measureLabel->clear();
    m_measureLabel->setText(html);
    m_measureLabel->adjustSize();
    const int measured = m_measureLabel->heightForWidth(m_textWidth);
    // Rounds down to whole lines: a measured 100 px at line height 30 gives 90. If two lines (60)
    // were shown, the label grows to 90 and scrolls from 0 to 30.
    const int contentHeight = (measured / m_lineHeight) * m_lineHeight;

    m_textLabel->clear();
    m_textLabel->setText(html);
    if (contentHeight > shownHeight) {
        m_textLabel->setFixedSize(m_textWidth, contentHeight);
        // The scroll bar clamps values to its current range, so scrolling waits until the layout
        // has taken in the new height.
        QTimer::singleShot(kScrollDelayMs, this, [this, shownHeight, contentHeight] {
            scrollSmoothly(shownHeight - m_twoLineHeight, contentHeight - m_twoLineHeight);
        });
    } else {
        // The height does not shrink when a revision makes the text shorter, which keeps the view
        // from jumping back a line.
        m_textLabel->setFixedSize(m_textWidth, shownHeight);
        QTimer::singleShot(kScrollDelayMs, this, [this, shownHeight] {
            if (m_verticalBar)
                m_verticalBar->setValue(shownHeight - m_twoLineHeight);
        });
    }
}

// One animation object is reused for all scrolls. The delayed start uses this object as context,
// so it is dropped if the panel is destroyed first.
void VoiceDescWidget::scrollSmoothly(int from, int to)
{
    if (!m_scrollAnimation) {
        m_scrollAnimation = new QVariantAnimation(this);
        connect(m_scrollAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            if (m_verticalBar)
                m_verticalBar->setValue(value.toInt());
        });
    }
    m_scrollAnimation->setDuration(kScrollDurationMs);
    m_scrollAnimation->setStartValue(from);
    m_scrollAnimation->setEndValue(to);
    m_scrollAnimation->setEasingCurve(QEasingCurve::Linear);
    QTimer::singleShot(kScrollStartDelayMs, this, [this] {
        if (m_scrollAnimation)
            m_scrollAnimation->start();
    });
}

QString VoiceDescWidget::generateDiffText(const QString &previous, const QString &current)
{
    m_changed = false;
    const QString size = QString::number(scaled(m_baseFontSize));
    const QString white = openingTag(QStringLiteral("color: #ffffff; font-size:%1px; font-weight:Medium;").arg(size));
    const QString revised
        = openingTag(QStringLiteral("color: %2; text-decoration:underline; font-size:%1px; font-weight:Medium;")
                         .arg(size, QStringLiteral("#FFFFFF")));
    const QString pending = openingTag(kPendingStyle.arg(size));

    const QList<Diff> runs = diff_match_patch().diff_main(previous, current);
    QString html;
    for (int i = 0; i < runs.size(); ++i) {
        const Diff &run = runs.at(i);
        if (run.operation == EQUAL) {
            html += span(white, run.text);
            continue;
        }
        if (run.operation == DELETE)
            continue;
        // An insertion at the very end is new speech rather than a correction, so it stays dim and
        // does not set m_changed.
        if (i == runs.size() - 1) {
            html += span(pending, run.text);
            continue;
        }
        const QStringList chars = characters(run.text);
        // A single punctuation mark or space added mid-sentence does not count as a revision, so
        // it causes no delay before the commit.
        if (chars.size() == 1 && isPunctOrSpace(chars.first())) {
            html += span(white, run.text);
            continue;
        }
        m_changed = true;
        QString word;
        // Splits the revised run at punctuation and spaces so that only the words between them are
        // underlined.
        for (const QString &c : chars) {
            if (!isPunctOrSpace(c)) {
                word += c;
                continue;
            }
            if (!word.isEmpty())
                html += span(revised, word);
            word.clear();
            html += span(white, c);
        }
        if (!word.isEmpty())
            html += span(revised, word);
    }
    return html;
}

// Commits the shown sentence to the history. An empty measuring label means nothing has been
// rendered since the last commit, so a second call does nothing.
void VoiceDescWidget::slotFlushFinalText()
{
    m_flushTimer->stop();
    if (m_state != VoiceDescState::Voice)
        updateVoiceUI();
    if (!m_measureLabel || m_measureLabel->text().isEmpty())
        return;

    // Strips the markup and lays the plain text out again at the label's width and font size,
    // since only a layout tells how many lines the wrapped text fills.
    QTextDocument document;
    document.setHtml(m_measureLabel->text());
    const QString plain = document.toPlainText();
    QFont font(m_measureLabel->font().family());
    font.setPixelSize(scaled(m_baseFontSize));
    font.setWeight(QFont::Medium);
    QTextLayout layout(plain, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_textWidth);
        lines.append(plain.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();

    if (lines.size() > kMaxLines) {
        qCInfo(lcKivAssistant) << "CrashCrash===last two line is :" << lines.at(lines.size() - 2) << lines.last();
        m_flushTimer->stop();
        m_history.clear();
        m_previousText.clear();
        m_currentText.clear();
        m_history = lines.mid(lines.size() - kKeptLines);
        m_textLabel->clear();
        m_textLabel->setText(paragraphOpening() + historySpans(m_history) + QStringLiteral("</p>"));
        m_textLabel->setFixedSize(m_textWidth, m_lineHeight * kKeptLines);
        QTimer::singleShot(kScrollDelayMs, this, [this] {
            if (m_verticalBar)
                m_verticalBar->setValue(m_verticalBar->maximum());
        });
    } else {
        // The sentence must be appended before it is cleared. With m_currentText empty,
        // updateVoiceText then draws everything as white history, without dim or underlined parts.
        m_history.append(m_currentText);
        m_previousText.clear();
        m_currentText.clear();
        updateVoiceText();
    }
    // Has to come last, because updateVoiceText above fills the label again; left filled, it would
    // let the next flush append an empty entry.
    m_measureLabel->clear();
}
