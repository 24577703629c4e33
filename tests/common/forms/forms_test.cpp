/*
 * Drives a sample work screen with simulated keys and clicks and checks the record, the focus and
 * the order in which rules run. The screen has a form on its first page and an editable grid on
 * its second; the form writes changes into a record, while boxes, buttons, page turns and the
 * clean-up add a word to a log. The fixture owns that log and hands it to the screen by reference,
 * so a test can compare the sequence across several actions, often clearing it first to drop what
 * its preparation caused.
 */
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTest>

#include "common/forms/window_guard.h"
#include "common/table/table.h"
#include "support/driver.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Line {
    Text 品名, 來源, memo;
    Decimal 單價;
    Date 新日;
    // Text sizes count bytes of the code page, two for a Chinese character, so 品名 with 6 holds
    // three of them.
    Fields fields() const {
        return {FIELD(品名, 6), FIELD(來源, 8), MEMO(memo), FIELD(單價, 16, 5), FIELD(新日)};
    }
};

using Log = std::vector<std::string>;

class Sample : public WorkScreen {
public:
    Sample(Session& session, Log& log) : WorkScreen(session, "sample", "樣本"), log_(log) {
        form.bind([this](const auto& edit) {
            edit(stored);
            log_.push_back("stored");
        });
        lines.column("日期", 10, &Line::新日, [] { return new DateBox(""); });
        lines.column("摘要", 10, &Line::品名, [] {
            return &(new ComboBox("", {"購置", "撥入"}))->typable(6);
        });
        lines.column("種類", 10, &Line::來源, [] { return new ComboBox("", {"增加", "減損"}); });
        lines.column("金額", 10, &Line::單價, [] { return new NumberBox("", "###,###"); }).masked("###,###");
        // Enter in the last cell of the last row comes here; the new empty row is what lets the
        // grid grow.
        lines.onPastLastRow([this] { lines.append({}); });
        lines.setRows({{}});
        // The order in this list is the order in which Tab and Enter walk through the boxes. 存檔
        // starts disabled and follows the date whose leave rule enables it.
        pages.add("第一頁",
                  ui::Form{2,
                           {
                               form.text("品名", &Line::品名).onLeave(logs("left")),
                               make<TextBox>("唯讀", 4).readOnly(),
                               form.number("單價", &Line::單價, "###,###.##"),
                               form.date("新日", &Line::新日).onLeave([this] { save.setEnabled(true); }),
                               save,
                               form.pick("來源", &Line::來源, {"捐贈", "基金"}).onPick(logs("picked")),
                               make<ComboBox>("地點", std::vector<Text>{"總務處"})
                                   .typable(8)
                                   .onLeave(logs("left place")),
                               kind,
                               ui::Span{form.memo("備註", &Line::memo)},
                           }},
                  logs("page 1"));
        pages.add("第二頁", lines, logs("page 2"));
        setContent(pages,
                   {make<Button>("動作", logs("clicked")),
                    make<Button>("失敗", [] { throw Error("a7 壞了"); }), resetButton(), returnButton()});
    }

    Line stored;
    RowForm<Line> form{*this};
    Pages& pages = make<Pages>();
    // logs only captures this, so it may be called here although log_ is declared last and not yet
    // bound.
    Button& save = make<Button>("存檔", logs("saved")).disabled();
    Options& kind = make<Options>("類別", std::vector<Words>{"甲", "乙", "丙"}).onChoose(logs("chosen"));
    RowGrid<Line>& lines = make<RowGrid<Line>>("");

private:
    // The action keeps the bare pointer, so what must outlive the screen, as a string literal
    // does.
    Action logs(const char* what) {
        return [this, what] { log_.push_back(what); };
    }
    void cleanUp() override { log_.push_back("cleaned"); }

    Log& log_;
};

class Forms : public testing::Test, public Driver {
protected:
    Forms() {
        open([this](Session& shared) { return std::make_unique<Sample>(shared, log); });
    }
    Sample& sample() { return dynamic_cast<Sample&>(screen()); }

    Log log;
};

TEST_F(Forms, BoxesTakeNoMoreThanTheStoredFieldsThatAreNarrower) {
    // Four bytes hold 電腦, and a width of 8 less the point and one decimal leaves 6 integer digits,
    // the figures in the refusal below.
    const FieldSpecs older{FieldSpec::text("品名", 4), FieldSpec::number("單價", 8, 1)};
    root.replaceTable("d1/lines", RowSet(older, {}));
    root.open<Line>("d1/lines").size();
    sample().form.show({});
    type("品名", "電腦股份");
    type("單價", "123.4");
    EXPECT_EQ(sample().stored.品名, "電腦");
    EXPECT_EQ(sample().stored.單價, 123.4_dec);
    // A second decimal is refused out loud, and the box keeps its number.
    click("單價");
    press(Qt::Key_End);
    expect("「單價」最多 6 位整數及 1 位小數");
    keys("5");
    EXPECT_EQ(text("單價"), "123.4");

    // The limits follow the tables that are in use.
    root.closeAll();
    sample().form.show({});
    type("品名", "電腦股份");
    type("單價", "123.45");
    EXPECT_EQ(sample().stored.品名, "電腦股");
    EXPECT_EQ(sample().stored.單價, 123.45_dec);
}

TEST_F(Forms, ALeaveRuleRunsOnceBeforeTheClickAndNotForAMessage) {
    ASSERT_TRUE(hasFocus("品名"));
    keys("桌");
    {
        // The box takes the activation from the screen, which moves the focus away although the
        // clerk has left nothing; a leave rule must stay quiet for that.
        QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok, &screen());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }
    keys("");
    EXPECT_THAT(log, IsEmpty());
    click("動作");
    // The value is stored first, so the leave rule already sees it, and both come before the
    // click's own action.
    EXPECT_THAT(log, ElementsAre("stored", "left", "clicked"));
    EXPECT_EQ(sample().stored.品名, "桌");
}

TEST_F(Forms, EnterFollowsTheReadingOrderAndReachesWhatALeaveRuleEnabled) {
    keys("辦公桌");
    EXPECT_TRUE(hasFocus("單價")) << "a full box moves on, past the read-only one";
    // Enter stores the price and then the date; leaving the date enables 存檔, and the next target
    // has to be looked for after that, or the focus would land on 來源.
    keys("1234.5\n114.2.3\n");
    EXPECT_TRUE(hasFocus("存檔"));
    EXPECT_EQ(text("單價"), "1,234.50");
    EXPECT_EQ(text("新日"), "0114/02/03");
    press(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("stored", "left", "stored", "stored", "saved"));
}

TEST_F(Forms, EnterMayTakeAShortCutThatTabDoesNot) {
    find<TextBox>("品名").setEnterTarget(find<Button>("動作"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("單價"));
    // type ends with Enter, which is why the focus takes the short cut here.
    type("品名", "桌");
    EXPECT_TRUE(hasFocus("動作"));
}

TEST_F(Forms, EnterNeverLeadsToAButtonThatDeletes) {
    find<Button>("存檔").passedByEnter();
    type("新日", "1140203");
    EXPECT_TRUE(hasFocus("來源"));
    press(Qt::Key_Backtab);
    EXPECT_TRUE(hasFocus("存檔"));
}

TEST_F(Forms, AnImpossibleDateInACellHoldsBackAClickElsewhere) {
    click("第二頁");
    clickCell("日期", 0);
    // February has no 30th, so the click below is swallowed and the cell stays open; the digits
    // typed next replace the refused ones.
    keys("1140230");
    log.clear();
    click("動作");
    EXPECT_THAT(log, IsEmpty());
    keys("1140203");
    click("動作");
    EXPECT_THAT(log, ElementsAre("clicked"));
    EXPECT_THAT(cells("日期"), ElementsAre("0114/02/03"));
}

TEST_F(Forms, EnterPassesAnEmptyMemoAndBreaksTheLinesOfAWrittenOne) {
    find<MemoBox>("備註").setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus("動作"));
    type("備註", "甲\n乙");
    EXPECT_EQ(sample().stored.memo, "甲\r\n乙");
}

TEST_F(Forms, TurningThePageByKeyboardLeavesTheBoxFirst) {
    click("新日");
    keys("1140230");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(hasFocus("新日")) << "an impossible date holds the page";
    keys("1140203");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sample().stored.新日, Date::roc(114, 2, 3));
    // left comes from 品名, which the first click leaves unchanged and so without a store; the
    // date's own rule logs nothing.
    EXPECT_THAT(log, ElementsAre("left", "stored", "page 2"));
}

TEST_F(Forms, AClickIsLostWhenTheLeaveRuleHidesItsControl) {
    ComboBox& source = find<ComboBox>("來源");
    find<TextBox>("品名").onLeave([&] { source.hide(); });
    // The click goes to the window rather than to the box. Leaving 品名 hides 來源 while the press is
    // under way, so no list may open.
    QTest::mouseClick(screen().windowHandle(), Qt::LeftButton, {}, source.mapTo(&screen(), QPoint(8, 8)));
    EXPECT_FALSE(source.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Forms, ADoubleClickDoesNotReachTheScreenThatItOpened) {
    const WindowGuard guard;
    const QPoint place = widget("動作").mapTo(&screen(), QPoint(8, 8));
    // Presses carry set timestamps in place of waiting: 1100 comes 100 ms after the first and
    // counts as its second half, 3000 is a new click. screen() is looked up on each call, so after
    // open the same point hits the button of the new screen.
    const auto clickAfter = [&](int milliseconds) {
        QMouseEvent press(QEvent::MouseButtonPress, place, screen().mapToGlobal(place), Qt::LeftButton,
                          Qt::LeftButton, {});
        press.setTimestamp(milliseconds);
        QApplication::sendEvent(screen().windowHandle(), &press);
    };
    clickAfter(1000);
    ASSERT_TRUE(hasFocus("動作"));
    QTest::mouseRelease(screen().windowHandle(), Qt::LeftButton, {}, place);
    open([this](Session& shared) { return std::make_unique<Sample>(shared, log); });
    clickAfter(1100);
    EXPECT_FALSE(hasFocus("動作"));
    clickAfter(3000);
    EXPECT_TRUE(hasFocus("動作"));
    QTest::mouseRelease(screen().windowHandle(), Qt::LeftButton, {}, place);
}

TEST_F(Forms, AClickOpensADropDownAndTypingGoesOnInItsLine) {
    for (const char* name : {"來源", "地點"}) {
        // Through the window, so that the click lands where a clerk's would: in the typing line, if any.
        const QWidget& box = widget(name);
        QTest::mouseClick(screen().windowHandle(), Qt::LeftButton, {}, box.mapTo(&screen(), QPoint(8, 8)));
        QApplication::processEvents();
        EXPECT_TRUE(find<ComboBox>(name).view()->isVisible()) << name;
        // 來源 takes no typing, so its list is closed here; that of 地點 stays open for the keys
        // below.
        if (name == std::string("來源")) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    // The open list of a box that takes typing hands the keys that edit to the line.
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_FALSE(find<ComboBox>("地點").view()->isVisible());
    EXPECT_EQ(text("地點"), "ab");
    QTest::mouseClick(screen().windowHandle(), Qt::LeftButton, {},
                      widget("地點").mapTo(&screen(), QPoint(8, 8)));
    QApplication::processEvents();
    ASSERT_TRUE(find<ComboBox>("地點").view()->isVisible());
    // Ctrl+A has to select the text in the line while the list is open, so that cd replaces ab
    // instead of following it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "cd");
    EXPECT_EQ(text("地點"), "cd");
}

TEST_F(Forms, AFocusedDropDownIsPureRed) {
    pick("來源", "基金");
    const QImage shown = widget("來源").grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 30, 4), QColor(255, 0, 0));
}

TEST_F(Forms, CodeFiresNoRuleAndUntouchedValuesComeBackWhole) {
    // Each of the first four values is one its box cannot show as it is: a stray byte, an entry
    // not in the list, a bare line feed, too many decimals. Untouched boxes must hand back the
    // original, not their own rendering.
    const Line odd{Text::fromBytes("long \xFF"), "未列", "甲\n乙", 333.33333_dec, Date::roc(99, 1, 1)};
    sample().form.show(odd);
    sample().kind.setChoice(2);
    for (int box = 0; box < 6; ++box) press(Qt::Key_Tab);
    // No stored, since nothing changed, and no chosen, since code set the choice.
    EXPECT_THAT(log, ElementsAre("left", "left place"));
    const Line back = sample().form.read();
    EXPECT_EQ(std::tie(back.品名, back.來源, back.memo, back.單價),
              std::tie(odd.品名, odd.來源, odd.memo, odd.單價));

    log.clear();
    sample().pages.showPage(1);
    click("第一頁");
    pick("來源", "基金");
    type("地點", "總務");
    // showPage called from code leaves no page 2, and 地點 is not bound to the record, so leaving it
    // logs no store.
    EXPECT_THAT(log, ElementsAre("page 1", "picked", "stored", "left place"));
    EXPECT_EQ(text("地點"), "總務");
}

TEST_F(Forms, AnImpossibleDateKeepsTheFocusAndIsNeverStored) {
    type("新日", "0114/02/30");
    log.clear();
    click("動作");
    EXPECT_TRUE(hasFocus("新日"));
    EXPECT_THAT(desktop.notices.back(), HasSubstr("0114/02/30"));
    EXPECT_THAT(log, IsEmpty());
    press(Qt::Key_Escape);
    click("動作");
    EXPECT_THAT(log, ElementsAre("clicked"));
    EXPECT_TRUE(sample().stored.新日.isEmpty());
}

TEST_F(Forms, EscSelectsTheRestoredDateAndAHintStaysLegibleOnTheFocusColour) {
    Line dated;
    dated.新日 = Date::roc(114, 1, 2);
    sample().form.show(dated);
    click("新日");
    EXPECT_EQ(widget("新日").palette().color(QPalette::PlaceholderText).red(), 255);
    press(Qt::Key_End);
    keys("9");
    press(Qt::Key_Escape);
    EXPECT_EQ(text("新日"), "0114/01/02");
    // Esc left the restored date selected, so the digits replace it; they stay as typed until the
    // box is left.
    keys("1140303");
    EXPECT_EQ(text("新日"), "1140303");
    click("品名");
    EXPECT_LT(widget("新日").palette().color(QPalette::PlaceholderText).red(), 200);
}

TEST_F(Forms, ACharacterOutsideTheCodePageIsRefusedTypedOrPasted) {
    for (const char* box : {"品名", "地點", "備註"}) {
        type(box, "台湾");
        EXPECT_EQ(text(box), "台");
        EXPECT_THAT(desktop.notices.back(), HasSubstr("湾"));
    }
    click("品名");
    // 台 takes 2 of the 6 bytes: the first paste is refused, the second is cut to the two
    // characters that fit.
    for (const char* pasted : {"简", "一二三四"}) {
        QApplication::clipboard()->setText(pasted);
        press(Qt::Key_End);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(text("品名"), "台一二");
}

TEST_F(Forms, ANumberBoxRefusesWhatItCannotHoldAndKeepsItsNumber) {
    type("單價", "1,500.5");
    struct Case {
        const char* typed;
        const char* refusal;
    };
    for (const Case& c :
         {Case{"12.345", "「單價」最多 6 位整數及 2 位小數"}, Case{"12x", "「單價」只收數字，不能輸入「x」"},
          Case{"1234567", "「單價」最多 6 位整數"}}) {
        click("單價");
        press(Qt::Key_A, Qt::ControlModifier);
        expect(c.refusal);
        // The last character is the refused one, and the box returns to the number from before the
        // typing, not to a partial 12.34.
        keys(c.typed);
        EXPECT_EQ(text("單價"), "1,500.50") << c.typed;
        press(Qt::Key_Return);
        EXPECT_EQ(sample().stored.單價, 1500.5_dec) << c.typed;
    }
}

TEST_F(Forms, ALatinBoxKeepsTheInputMethodOffWhenItBecomesEditable) {
    // Qt switches the attribute by itself when a line edit becomes writable, so the box has to
    // turn it off again.
    find<TextBox>("唯讀").latin().setReadOnly(false);
    EXPECT_FALSE(widget("唯讀").testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(Forms, ADoubleClickActsOnceUnlessTheButtonRepeats) {
    Button& button = find<Button>("動作");
    for (const bool repeats : {false, true}) {
        button.setAutoRepeat(repeats);
        log.clear();
        // A double click presses twice; the second press counts just for a button that is set to
        // repeat.
        QTest::mouseDClick(screen().windowHandle(), Qt::LeftButton, {},
                           button.mapTo(&screen(), button.rect().center()));
        EXPECT_EQ(std::ranges::count(log, "clicked"), repeats ? 2 : 1);
    }
}

TEST_F(Forms, OptionsAreChosenByKeyboardAndSkipHiddenOnes) {
    sample().kind.option(2).hide();
    sample().kind.setFocus();
    // Choices count from 1, and 0 means none. The arrow moves the focus from 甲 over the hidden 乙
    // to 丙 without choosing; Return chooses it.
    press(Qt::Key_Right);
    EXPECT_EQ(sample().kind.choice(), 0);
    press(Qt::Key_Return);
    EXPECT_EQ(sample().kind.choice(), 3);
    click("丙");
    EXPECT_TRUE(isChecked("丙"));
}

TEST_F(Forms, AGridIsEditedCellByCellAndGrowsPastItsLastRow) {
    click("第二頁");
    typeCell("日期", 0, "1141231");
    typeCell("摘要", 0, "新建");
    typeCell("種類", 0, "減損");
    // 種類 was left by Enter, so 金額 of the same row takes the keys; Enter there runs past the last
    // row and appends one.
    keys("12000\n");
    EXPECT_THAT(cells("金額"), ElementsAre("12,000", ""));
    // A cell refuses what it cannot hold as its box does.
    clickCell("金額", 0);
    press(Qt::Key_End);
    expect("只收整數，不能輸入小數點");
    keys(".");
    press(Qt::Key_Return);
    EXPECT_THAT(cells("金額"), ElementsAre("12,000", ""));
    clickCell("日期", 1);
    // Month 13 is refused; Esc then gives the empty date back, which is why row 1 ends without
    // one.
    keys("1141301\n");
    EXPECT_THAT(desktop.notices.back(), HasSubstr("1141301"));
    press(Qt::Key_Escape);
    typeCell("金額", 1, "");
    clickCell("金額", 1);
    keys("7");
    click("動作");

    const std::vector<Line>& rows = sample().lines.rows();
    EXPECT_EQ(std::tie(rows[0].新日, rows[0].品名, rows[0].來源),
              std::tuple(Date::roc(114, 12, 31), "新建", "減損"));
    EXPECT_EQ(std::tie(rows[1].新日, rows[1].單價), std::tuple(Date(), 7));
}

/// Typing into a cell that is only selected opens its box with the first character, as an input method's
/// first words do.
TEST_F(Forms, TypingIntoASelectedCellKeepsItsFirstCharacter) {
    click("第二頁");
    typeCell("日期", 0, "1141231");
    keys("新建\n");
    EXPECT_EQ(sample().lines.rows().at(0).品名, "新建");

    typeCell("日期", 0, "1141231");
    QInputMethodEvent words;
    words.setCommitString("舊屋");
    QApplication::sendEvent(QApplication::focusWidget(), &words);
    press(Qt::Key_Return);
    EXPECT_EQ(sample().lines.rows().at(0).品名, "舊屋");
}

TEST_F(Forms, TheFrameReportsErrorsResetsAndAlwaysCleansUp) {
    expect("a7 壞了");
    type("品名", "桌");
    click("失敗");
    click("重新設定");
    EXPECT_EQ(text("品名"), "");

    log.clear();
    press(Qt::Key_Escape);
    keys("椅");
    // Closing leaves the box first, so 椅 is stored before the clean-up runs.
    screen().close();
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(log, ElementsAre("stored", "left", "cleaned"));
}

}  // namespace
}  // namespace vurevidi::test
