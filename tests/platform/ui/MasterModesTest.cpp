#include "platform/ui/MasterModes.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using namespace kovrel;
using Mode = MasterModes::Mode;

namespace {

const MasterModes::Captions kCaptions{QStringLiteral("New"), QStringLiteral("Edit"), QStringLiteral("Delete"),
                                      QStringLiteral("Save"), QStringLiteral("Delete...")};

// Five buttons and two fields, as a master screen has them.
struct Screen {
    explicit Screen(bool withDelete)
        : add(new QPushButton(kCaptions.add)), modify(new QPushButton(kCaptions.modify)),
          remove(withDelete ? new QPushButton(kCaptions.remove) : nullptr), cancel(new QPushButton),
          exit(new QPushButton), first(new QLineEdit), second(new QLineEdit),
          modes({add.get(), modify.get(), remove.get(), cancel.get(), exit.get()}, kCaptions)
    {}
    QList<QWidget*> fields() const { return {first.get(), second.get()}; }

    std::unique_ptr<QPushButton> add, modify, remove, cancel, exit;
    std::unique_ptr<QLineEdit> first, second;
    MasterModes modes;
};

struct ModeCase {
    Mode mode;
    bool add, modify, remove; // enabled while the mode lasts
    QString addCaption, modifyCaption, removeCaption;
};

class MasterModesBegin : public ::testing::TestWithParam<ModeCase> {};

} // namespace

// A mode begun leaves only its own button (now saving), Cancel and the fields open.
TEST_P(MasterModesBegin, OpensTheModeAndHoldsTheOthers)
{
    const ModeCase& c = GetParam();
    Screen s(true);
    s.modes.rest(s.fields());
    ASSERT_TRUE(s.modes.atRest(c.mode));
    s.modes.begin(c.mode, s.fields());

    EXPECT_EQ(s.modes.mode(), c.mode);
    EXPECT_TRUE(s.modes.in(c.mode));
    EXPECT_FALSE(s.modes.atRest(c.mode));
    EXPECT_EQ(s.add->isEnabled(), c.add);
    EXPECT_EQ(s.modify->isEnabled(), c.modify);
    EXPECT_EQ(s.remove->isEnabled(), c.remove);
    EXPECT_TRUE(s.cancel->isEnabled());
    EXPECT_FALSE(s.exit->isEnabled());
    EXPECT_TRUE(s.first->isEnabled());
    EXPECT_TRUE(s.second->isEnabled());
    EXPECT_EQ(s.add->text(), c.addCaption);
    EXPECT_EQ(s.modify->text(), c.modifyCaption);
    EXPECT_EQ(s.remove->text(), c.removeCaption);

    // Back at rest: every button but Cancel open, the fields shut, the captions as they were.
    s.modes.rest(s.fields());
    EXPECT_EQ(s.modes.mode(), Mode::Idle);
    for (QPushButton* b : {s.add.get(), s.modify.get(), s.remove.get(), s.exit.get()})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(s.cancel->isEnabled());
    EXPECT_FALSE(s.first->isEnabled());
    EXPECT_EQ(s.add->text(), kCaptions.add);
    EXPECT_EQ(s.modify->text(), kCaptions.modify);
    EXPECT_EQ(s.remove->text(), kCaptions.remove);
}

INSTANTIATE_TEST_SUITE_P(EachMode, MasterModesBegin,
                         ::testing::Values(ModeCase{Mode::Add, true, false, false, QStringLiteral("Save"),
                                                    QStringLiteral("Edit"), QStringLiteral("Delete")},
                                           ModeCase{Mode::Modify, false, true, false, QStringLiteral("New"),
                                                    QStringLiteral("Save"), QStringLiteral("Delete")},
                                           ModeCase{Mode::Delete, false, false, true, QStringLiteral("New"),
                                                    QStringLiteral("Edit"), QStringLiteral("Delete...")}));

// Idle opens the buttons but keeps a caption a screen has not put back yet.
TEST(MasterModes, IdleKeepsTheCaptionsAndOpenKeepsTheCaptionShown)
{
    Screen s(true);
    s.modes.begin(Mode::Modify);
    s.modes.idle(s.fields());
    EXPECT_EQ(s.modify->text(), kCaptions.save);
    EXPECT_TRUE(s.add->isEnabled());
    EXPECT_FALSE(s.cancel->isEnabled());
    s.modes.restCaptions();
    EXPECT_EQ(s.modes.mode(), Mode::Idle);

    s.modes.open(Mode::Add, s.fields());
    EXPECT_EQ(s.add->text(), kCaptions.add);
    EXPECT_FALSE(s.modify->isEnabled());
    EXPECT_TRUE(s.first->isEnabled());
}

// A screen that deletes nothing works its two modes without a delete button.
TEST(MasterModes, ScreenWithoutDelete)
{
    Screen s(false);
    s.modes.begin(Mode::Modify, s.fields());
    EXPECT_FALSE(s.add->isEnabled());
    EXPECT_TRUE(s.modify->isEnabled());
    EXPECT_EQ(s.modes.mode(), Mode::Modify);
    EXPECT_EQ(s.modes.button(Mode::Delete), nullptr);
    EXPECT_FALSE(s.modes.in(Mode::Delete));
    EXPECT_EQ(s.modes.modeOf(s.cancel.get()), Mode::Idle);
    s.modes.rest(s.fields());
    EXPECT_TRUE(s.add->isEnabled());
    EXPECT_FALSE(s.second->isEnabled());
}

// The first press starts a mode only from rest; the second press leaves the caption to the screen.
TEST(MasterModes, StartOnlyFromRest)
{
    Screen s(true);
    EXPECT_TRUE(s.modes.start(Mode::Delete));
    EXPECT_EQ(s.remove->text(), kCaptions.confirmRemove);
    EXPECT_FALSE(s.modes.start(Mode::Delete));
    EXPECT_EQ(s.remove->text(), kCaptions.confirmRemove);
    Screen without(false);
    EXPECT_FALSE(without.modes.start(Mode::Delete));
}
