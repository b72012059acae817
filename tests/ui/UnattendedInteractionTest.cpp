// The interaction of an unattended run under Wine: every box returns its default button at
// once (a box shown for real would hold the test until its time-out), and each answer reaches
// the sink.
#include "UnattendedInteraction.h"

#include <gtest/gtest.h>

#include "Form.h"
#include "ScriptedInteraction.h"

namespace {

// Each flag set is checked twice: DefaultButton as a pure function, then a real MessageBox call
// through the installed interaction. Both must give the same button, and each box must send
// exactly one answer to the sink.
TEST(UnattendedInteraction, EveryBoxTakesItsDefaultButton) {
    struct Case {
        UINT flags;
        int button;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
        // A default beyond the set's buttons falls back to the first, as Windows does.
        {MB_YESNO | MB_DEFBUTTON4, IDYES},
        {MB_OK | MB_DEFBUTTON3, IDOK},
    };
    // The sink keeps every answer in arrival order.
    std::vector<ui::UnattendedAnswer> answers;
    ui::UnattendedInteraction unattended(
        [&answers](const ui::UnattendedAnswer& answer) { answers.push_back(answer); });
    for (const Case& c : cases) {
        EXPECT_EQ(ui::DefaultButton(c.flags), c.button) << std::hex << c.flags;
        // Cleared for each case, so the size check counts only this case's box.
        answers.clear();
        EXPECT_EQ(ui::Interaction().MessageBox(nullptr, "Go on?", "Confirm", c.flags), c.button)
            << std::hex << c.flags;
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].kind, "MessageBox");
        EXPECT_EQ(answers[0].caption, "Confirm");
        EXPECT_EQ(answers[0].text, "Go on?");
        EXPECT_EQ(answers[0].answer, ui::ButtonName(c.button));
    }
}

// ShowModal's callback is never called, and mrCancel comes back. The folder and file dialogs
// return empty results. All four calls reach the sink in call order.
TEST(UnattendedInteraction, DialogsAreDismissedWithoutRunning) {
    std::vector<ui::UnattendedAnswer> answers;
    ui::UnattendedInteraction unattended(
        [&answers](const ui::UnattendedAnswer& answer) { answers.push_back(answer); });
    bool ran = false;
    EXPECT_EQ(ui::Interaction().ShowModal("ExitSetup", [&ran] { ran = true; return ui::mrOk; }),
              ui::mrCancel);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ui::Interaction().BrowseForFolder(nullptr, "Choose a folder", "C:\\"), "");
    ui::FileDialogRequest request;
    request.title = "Open";
    EXPECT_TRUE(ui::Interaction().OpenFileDialog(request).empty());
    EXPECT_EQ(ui::Interaction().SaveFileDialog(request), "");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].kind, "ShowModal");
    EXPECT_EQ(answers[0].caption, "ExitSetup");
    EXPECT_EQ(answers[0].answer, "Cancel");
    EXPECT_EQ(answers[1].kind, "BrowseForFolder");
    EXPECT_EQ(answers[3].kind, "SaveFileDialog");
}

TEST(UnattendedInteraction, InForceForItsScopeOnly) {
    ui::ScriptedInteraction script;
    {
        // A null sink is accepted, and the box still gets its default button.
        ui::UnattendedInteraction unattended(nullptr);
        EXPECT_EQ(&ui::Interaction(), &unattended);
        EXPECT_EQ(ui::Interaction().MessageBox(nullptr, "x", "Error", MB_OK), IDOK);
    }
    // Once the scope ends, the scripted interaction is current again and saw none of the calls
    // made inside it.
    EXPECT_EQ(&ui::Interaction(), &script);
    EXPECT_TRUE(script.Calls().empty());
}

}  // namespace
