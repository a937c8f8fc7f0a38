// The resources of the three built programs, read from their files through the resource API and
// held against the tables of ExpectedResources: every dialog template control by control, every
// menu item by item, the accelerators and the strings the programs show.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ExpectedResources.h"
#include "ProgramRun.h"
#include "ResourceReader.h"

namespace {

// Four tests walk kPrograms, open each built file as a ResourceModule and compare what it yields
// with that program's tables. For dialogs, CheckDialog pairs table rows with template controls
// through Find and a shared list of controls already paired, then checks the details of each pair.
// Differences go through EXPECT, so one run reports many of them. An ASSERT ends the function it
// stands in: inside CheckDialog only that dialog is given up, but in a test body the remaining
// programs go unchecked too.
const expected::Program* const kPrograms[] = {&expected::kWizard, &expected::kViewer,
                                              &expected::kUninstaller};

// Names the control in failure messages: by number, as in "Uninstall.exe dialog 102 control 1002",
// or by quoted text for an unnamed one. The test of c.text is needed because a std::string must
// not be built from a null pointer.
std::string Where(const expected::Program& program, int dialog, const expected::Control& c) {
    std::string name = c.id != -1 ? std::to_string(c.id) : std::string("\"") + (c.text ? c.text : "") + "\"";
    return std::string(program.file) + " dialog " + std::to_string(dialog) + " control " + name;
}

// Window class names are not case-sensitive.
bool SameClass(const std::string& actual, const char* wanted) {
    // `wanted` must not be null; callers test the row's cls first, since a null class means that
    // any will do.
    return lstrcmpiA(actual.c_str(), wanted) == 0;
}

// kAny can only stand on the wanted side; an actual coordinate is compared exactly, with no
// tolerance.
bool Fits(short actual, short wanted) {
    return wanted == expected::kAny || actual == wanted;
}

// The template's control that the table's row stands for: by id, or for an unnamed one by its
// class, text and place.
const support::DialogControl* Find(const std::vector<support::DialogControl>& controls,
                                   std::vector<bool>& taken, const expected::Control& c) {
    // The first control that fits and is not yet taken wins. Two rows with the same text and open
    // places therefore pair with two different controls, in template order.
    for (size_t i = 0; i < controls.size(); ++i) {
        const support::DialogControl& t = controls[i];
        if (taken[i] || t.id != c.id) continue;
        // Place is part of the search for an unnamed control, so a label that moved is reported as
        // missing. A control with an id is found wherever it is, and its place is checked later.
        if (c.id == -1 && ((c.cls && !SameClass(t.cls, c.cls)) || (c.text && t.text != c.text) ||
                           !Fits(t.x, c.x) || !Fits(t.y, c.y)))
            continue;
        taken[i] = true;
        // Points into the caller's vector, so it holds only while that vector is left unchanged.
        return &t;
    }
    return nullptr;
}

void CheckDialog(const expected::Program& program, const support::ResourceModule& module,
                 const expected::Dialog& d) {
    SCOPED_TRACE(std::string(program.file) + " dialog " + std::to_string(d.id));
    support::DialogResource t;
    ASSERT_TRUE(module.Dialog(d.id, t));
    if (d.caption) {
        EXPECT_EQ(t.caption, d.caption);
    }
    EXPECT_TRUE(Fits(t.cx, d.cx) && Fits(t.cy, d.cy)) << t.cx << " x " << t.cy;
    // Only bits under the mask count. With kNoRule both sides are 0 and any style passes.
    EXPECT_EQ(t.style & d.style.mask, d.style.value) << std::hex << t.style;
    // exStyle serves as both mask and value: the listed bits must be set, further bits are
    // ignored, and 0 checks nothing.
    EXPECT_EQ(t.exStyle & d.exStyle, d.exStyle) << std::hex << t.exStyle;
    if (d.font) {
        EXPECT_EQ(std::make_tuple(t.font, t.pointSize), std::make_tuple(std::string(d.font), d.pointSize));
    }
    // One flag per template control, set by Find. It stops a control from answering for two rows
    // and afterwards shows which controls no row claimed.
    std::vector<bool> taken(t.controls.size());
    for (size_t i = 0; i < d.count; ++i) {
        const expected::Control& c = d.controls[i];
        const support::DialogControl* found = Find(t.controls, taken, c);
        if (!found) {
            ADD_FAILURE() << Where(program, d.id, c) << " is missing or not at " << c.x << "," << c.y;
            // Without a control there is nothing to compare, so go on to the next row and still
            // report its differences.
            continue;
        }
        std::string where = Where(program, d.id, c);
        if (c.cls) {
            EXPECT_TRUE(SameClass(found->cls, c.cls)) << where << " is a " << found->cls;
        }
        if (c.text) {
            EXPECT_EQ(found->text, c.text) << where;
        }
        EXPECT_TRUE(Fits(found->x, c.x) && Fits(found->y, c.y) && Fits(found->cx, c.cx) &&
                    Fits(found->cy, c.cy))
            << where << " at " << found->x << "," << found->y << "," << found->cx << "," << found->cy;
        EXPECT_EQ(found->style & c.style.mask, c.style.value)
            << where << " style " << std::hex << found->style;
    }
    // The loop above finds rows without a control; this one finds controls without a row. A table
    // marked incomplete skips only this second direction.
    if (d.complete) {
        for (size_t i = 0; i < t.controls.size(); ++i)
            EXPECT_TRUE(taken[i]) << "control " << t.controls[i].id << " \"" << t.controls[i].text << "\" at "
                                  << t.controls[i].x << "," << t.controls[i].y << " is not in the table";
    }
}

std::string WithoutMnemonic(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

}  // namespace

TEST(ProgramResources, EveryDialogTemplateHoldsItsControls) {
    for (const expected::Program* program : kPrograms) {
        support::ResourceModule module(support::BuiltFile(program->file));
        ASSERT_TRUE(module.IsOpen()) << program->file;
        std::vector<int> wanted;
        for (size_t i = 0; i < program->dialogCount; ++i) wanted.push_back(program->dialogs[i].id);
        // The tables list dialogs in any order, such as 137 before 134, while the comparison
        // expects ascending ids.
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(module.Ids(RT_DIALOG), wanted) << program->file;
        for (size_t i = 0; i < program->dialogCount; ++i) CheckDialog(*program, module, program->dialogs[i]);
    }
}

TEST(ProgramResources, EveryMenuHoldsItsItemsInOrder) {
    for (const expected::Program* program : kPrograms) {
        support::ResourceModule module(support::BuiltFile(program->file));
        ASSERT_TRUE(module.IsOpen()) << program->file;
        std::vector<int> wanted;
        for (size_t i = 0; i < program->menuCount; ++i) wanted.push_back(program->menus[i].id);
        // Not sorted here, unlike the dialogs: a program's menu table has to list its ids in
        // ascending order itself.
        EXPECT_EQ(module.Ids(RT_MENU), wanted) << program->file;
        for (size_t m = 0; m < program->menuCount; ++m) {
            const expected::Menu& menu = program->menus[m];
            SCOPED_TRACE(std::string(program->file) + " menu " + std::to_string(menu.id));
            std::vector<support::MenuEntry> items;
            ASSERT_TRUE(module.Menu(menu.id, items));
            // Has to be an ASSERT, because the loop below indexes `items` up to menu.count.
            ASSERT_EQ(items.size(), menu.count);
            for (size_t i = 0; i < menu.count; ++i) {
                const expected::MenuItem& e = menu.items[i];
                const support::MenuEntry& a = items[i];
                SCOPED_TRACE("item " + std::to_string(i) + " \"" + e.text + "\"");
                EXPECT_EQ(a.depth, e.depth);
                // A pop-up row holds its name without "&", so "&File" in the resource matches
                // "File". A command's text is compared whole, with its "&" and the shortcut after
                // the tab.
                if (e.id == 0) {
                    EXPECT_TRUE(a.popup);
                    EXPECT_EQ(WithoutMnemonic(a.text), e.text);
                } else if (e.id == -1) {
                    EXPECT_TRUE(a.separator) << a.text;
                } else {
                    EXPECT_FALSE(a.popup);
                    EXPECT_EQ(a.text, e.text);
                    EXPECT_EQ(a.id, e.id);
                }
            }
        }
    }
}

TEST(ProgramResources, TheAcceleratorTableHoldsItsKeys) {
    for (const expected::Program* program : kPrograms) {
        support::ResourceModule module(support::BuiltFile(program->file));
        ASSERT_TRUE(module.IsOpen()) << program->file;
        std::vector<int> tables = module.Ids(RT_ACCELERATOR);
        // A program whose acceleratorTable is 0 must have no accelerator table at all, and one
        // with a table must have exactly that one.
        EXPECT_EQ(tables, program->acceleratorTable ? std::vector<int>{program->acceleratorTable}
                                                    : std::vector<int>{})
            << program->file;
        if (!program->acceleratorTable) continue;
        std::vector<support::AcceleratorEntry> entries;
        ASSERT_TRUE(module.Accelerators(program->acceleratorTable, entries));
        using Key = std::tuple<int, int, int>;  // modifiers, key, command
        std::vector<Key> actual, wanted;
        for (const auto& a : entries) {
            EXPECT_TRUE(a.flags & FVIRTKEY) << a.key;
            // Keeps only the modifier bits, as FVIRTKEY is checked above and is not part of the
            // table. Ctrl+O with flags FVIRTKEY | FCONTROL (0x09) becomes (8, 79, 57601).
            actual.emplace_back(a.flags & (FSHIFT | FCONTROL | FALT), a.key, a.command);
        }
        for (size_t i = 0; i < program->acceleratorCount; ++i) {
            const expected::Accelerator& e = program->accelerators[i];
            wanted.emplace_back(e.modifiers, e.key, e.command);
        }
        // Sorting both lists makes the order of entries irrelevant, while a missing, extra or
        // doubled entry still shows.
        std::sort(actual.begin(), actual.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(actual, wanted) << program->file;
    }
}

TEST(ProgramResources, TheStringTablesHoldTheShownTexts) {
    for (const expected::Program* program : kPrograms) {
        support::ResourceModule module(support::BuiltFile(program->file));
        ASSERT_TRUE(module.IsOpen()) << program->file;
        for (size_t i = 0; i < program->stringCount; ++i) {
            const expected::String& s = program->strings[i];
            std::string text;
            // Goes one way only: each listed string must exist and match, but a further string in
            // the program is not reported.
            EXPECT_TRUE(module.String(s.id, text)) << program->file << " string " << s.id;
            EXPECT_EQ(text, s.text) << program->file << " string " << s.id;
        }
    }
}
