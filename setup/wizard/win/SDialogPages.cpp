// TSDialogForm: what each page shows, how its controls are filled, laid out and read back.
#include <algorithm>

#include "ConfirmSummary.h"
#include "Ctrls.h"
#include "Files.h"
#include "Global.h"
#include "MsgBox.h"
#include "PageTexts.h"
#include "RegOp.h"
#include "RunRecords.h"
#include "SDialog.h"
#include "SLang.h"
#include "SScript.h"
#include "ShortcutBoxes.h"
#include "SpaceFigures.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UserInteraction.h"
#include "Utils.h"
#include "WizardPages.h"

namespace setup {

using namespace installer;

namespace {

LangLookup LanguageLookup() {
    // Wraps LangText as a LangLookup, so text builders can read language entries by section and
    // key.
    return
        [](const std::string& section, const std::string& key) { return LangText(section, key); };
}

}  // namespace

std::string TSDialogForm::Lang(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
    return LangText(section, key, fallback);
}

void TSDialogForm::SetRichText(ui::RichEdit& box, const std::string& text) {
    // Every rich text box gets the form's charset.
    setup::SetRichText(box, text, charset_);
}

// --- texts -----------------------------------------------------------------------------------

void TSDialogForm::FillTexts() {
    const std::string progName = Script->Text(ScriptCommand::SET_PROG_NAME);
    const LangLookup lang = LanguageLookup();
    // WelcomeText builds the welcome page from two script flags and the program name.
    SetRichText(RichEdit1,
                WelcomeText(lang, Script->Flag(ScriptCommand::SET_SHOW_CLOSE_RECOMMENDATION),
                            Script->Flag(ScriptCommand::SET_SHOW_ADWARE_DISCLAIMER), progName));

    Label1.SetCaption(Lang("License", "s1"));
    Label3.SetCaption(Lang("License", "s2"));
    YesRadioButton.SetCaption(Lang("License", "s3"));
    NoRadioButton.SetCaption(Lang("License", "s4"));
    // A developer at work is not asked to accept the licence every time.
    if (DeveloperSwitch()) YesRadioButton.SetChecked(true);

    Label10.SetCaption(Lang("Readme", "s1"));

    // UserInfoKey picks the intro entry from which of the two fields the script asks for.
    const std::string userKey = UserInfoKey(Script->Flag(ScriptCommand::SET_REQUEST_USER_NAME),
                                            Script->Flag(ScriptCommand::SET_REQUEST_COMPANY_NAME));
    SetRichText(RichEdit9, Lang("UserInfo", userKey));
    Label11.SetCaption(Lang("UserInfo", "s11"));
    Label12.SetCaption(Lang("UserInfo", "s12"));

    SetRichText(RichEdit2, WithProgName(Lang("Destination", "s1"), progName));
    GroupBox1.SetCaption(" " + Lang("Destination", "s2") + " ");
    BrowseButton.SetCaption(Lang("Buttons", "Browse", "&Browse..."));
    const std::string required = Lang("Destination", "s3", "Space required in drive:");
    const std::string available = Lang("Destination", "s4", "Space available in drive:");
    // With a right-to-left charset, the captions go to Label24 and Label25 and the figures to
    // Label22 and Label23. RefreshSpaceFigures swaps in the same way, so a caption and a figure
    // never share a label.
    if (IsRightToLeftCharset(charset_)) {
        Label24.SetCaption(required);
        Label25.SetCaption(available);
    } else {
        Label22.SetCaption(required);
        Label23.SetCaption(available);
    }

    SetRichText(RichEdit7, Lang("SetupType", "s1"));
    TypicalRadioButton.SetCaption(Lang("SetupType", "s11"));
    CompactRadioButton.SetCaption(Lang("SetupType", "s12"));
    CustomRadioButton.SetCaption(Lang("SetupType", "s13"));
    Label17.SetCaption(Lang("SetupType", "s21"));
    Label18.SetCaption(Lang("SetupType", "s22"));
    Label19.SetCaption(Lang("SetupType", "s23"));

    SetRichText(RichEdit8, Lang("Components", "s1"));
    Label16.SetCaption(Lang("Components", "s2"));
    Label20.SetCaption(Lang("Components", "s3"));

    SetRichText(RichEdit6, WithProgName(Lang("Associate", "s1"), progName));
    Label14.SetCaption(Lang("Associate", "s2"));

    SetRichText(RichEdit4, Lang("Confirm", "s1"));

    SetRichText(RichEdit5, CompleteText(lang, Script->Flag(ScriptCommand::SET_PROPOSE_LAUNCH)));
    SetRichText(RichEdit10, Lang("Complete", "s7"));

    // Mirroring comes last, after every caption has been set.
    if (IsRightToLeftCharset(charset_)) ApplyRightToLeft();
}

void TSDialogForm::ApplyRightToLeft() {
    const std::vector<ui::Window*> plain = {&Label1,
                                            &Label3,
                                            &YesRadioButton,
                                            &NoRadioButton,
                                            &Label10,
                                            &Label11,
                                            &Label12,
                                            &GroupBox1,
                                            &BrowseButton,
                                            &Label22,
                                            &Label23,
                                            &Label24,
                                            &Label25,
                                            &TypicalRadioButton,
                                            &CompactRadioButton,
                                            &CustomRadioButton,
                                            &Label17,
                                            &Label18,
                                            &Label19,
                                            &Label16,
                                            &Label20,
                                            &Memo4,
                                            &Label14,
                                            &Label9,
                                            &StartMenuCheckBox,
                                            &DesktopCheckBox,
                                            &SendToCheckBox,
                                            &StartUpCheckBox,
                                            &DisplayReadmeCheckBox,
                                            &LaunchCheckBox,
                                            &GroupBox2,
                                            &RadioButton1,
                                            &RadioButton2,
                                            &StatusPanel};
    // Each listed control switches to right-to-left reading; the loops below then mirror
    // positions.
    for (ui::Window* control : plain) SetRightToLeftReading(*control);
    for (ui::Label* label : {&Label11, &Label12}) {
        // Each label moves right by the difference in width from RichEdit9. With RichEdit9 400
        // wide and a label 100 wide at left 20, the label ends up at left 320.
        label->SetLeft(label->Left() + RichEdit9.Width() - label->Width());
    }
    for (ui::RadioButton* button : {&TypicalRadioButton, &CompactRadioButton, &CustomRadioButton}) {
        // The setup type buttons move right in the same way, measured against RichEdit7.
        button->SetLeft(button->Left() + RichEdit7.Width() - button->Width());
    }
    for (ui::Label* label : {&Label17, &Label18, &Label19}) {
        // The type descriptions move left by the same kind of difference. With RichEdit7 400 wide,
        // a label 150 wide at left 300 moves to 50.
        label->SetLeft(label->Left() - (RichEdit7.Width() - label->Width()));
    }
}

void TSDialogForm::FillShortcutTexts() {
    bool anyLinkName = false;
    // The intro text depends on whether any of the four link names is set.
    for (const std::string& name : linkNames_) anyLinkName = anyLinkName || !name.empty();
    SetRichText(RichEdit3, ShortcutIntroText(LanguageLookup(), anyLinkName));
    Label9.SetCaption(Lang("Shortcuts", "s3"));
    StartMenuCheckBox.SetCaption(Lang("Shortcuts", "s11"));
    DesktopCheckBox.SetCaption(Lang("Shortcuts", "s12"));
    SendToCheckBox.SetCaption(Lang("Shortcuts", "s13"));
    StartUpCheckBox.SetCaption(Lang("Shortcuts", "s14"));
}

// --- preparation -----------------------------------------------------------------------------

void TSDialogForm::LoadLicenseAndReadme() {
    const std::string license = Script->Text(ScriptCommand::SET_LICENSE_FILE_NAME);
    // Each file is loaded only when named; an unnamed one leaves its box as it was.
    if (!license.empty()) LoadTextFile(RichEdit11, SourceFile(license), charset_);
    const std::string readme = Script->Text(ScriptCommand::SET_README_FILE_NAME);
    if (!readme.empty()) LoadTextFile(RichEdit12, SourceFile(readme), charset_);
}

void TSDialogForm::FillUserFields() {
    // Both fields start from the system's registered owner and organisation.
    NameEdit.SetText(GetRegisteredOwner());
    CompanyEdit.SetText(GetRegisteredOrganization());
    const bool askName = Script->Flag(ScriptCommand::SET_REQUEST_USER_NAME);
    const bool askCompany = Script->Flag(ScriptCommand::SET_REQUEST_COMPANY_NAME);
    NameEdit.SetVisible(askName);
    Label11.SetVisible(askName);
    // A name that is not asked for is cleared, so it neither shows in the summary nor reaches the
    // user registration.
    if (!askName) NameEdit.SetText("");
    // A hidden company field keeps the registered organisation: the summary and the user
    // registration still use it.
    CompanyEdit.SetVisible(askCompany);
    Label12.SetVisible(askCompany);
    // With the name hidden, the company field and its label move up into its place.
    if (!askName) {
        CompanyEdit.SetTop(NameEdit.Top());
        Label12.SetTop(Label11.Top());
    }
}

void TSDialogForm::ApplyPresetChoices() {
    const TPresetChoices& preset = presetChoices_;
    // Preset values overwrite what PrepareWizard and LayOutSetupTypes chose.
    if (!preset.targetDir.empty()) TargetDirEdit.SetText(preset.targetDir);
    // SetupType::None leaves the radio buttons alone; any other value ticks exactly one of them.
    if (preset.setupType != SetupType::None) {
        TypicalRadioButton.SetChecked(preset.setupType == SetupType::Typical);
        CompactRadioButton.SetChecked(preset.setupType == SetupType::Compact);
        CustomRadioButton.SetChecked(preset.setupType == SetupType::Custom);
    }
    // Only rows present in both are set. With 5 rows and 3 preset values, rows 0 to 2 are set,
    // rows 3 and 4 keep their start state, and any extra preset values are ignored.
    const int rows = std::min(ListView1.ItemCount(), static_cast<int>(preset.groups.size()));
    for (int row = 0; row < rows; ++row) ListView1.SetChecked(row, preset.groups[row]);
    // The figures follow the new selection at once.
    RefreshSpaceFigures();
}

void TSDialogForm::LayOutSetupTypes() {
    if (!Script->Flag(ScriptCommand::SET_SHOW_COMPACT_SETUP)) {
        CompactRadioButton.Hide();
        Label18.Hide();
        // Custom and its label move up into Compact's slot, closing the gap.
        CustomRadioButton.SetTop(CompactRadioButton.Top());
        Label19.SetTop(Label18.Top());
    }
    // The Custom option is hidden when the script has no Custom page.
    if (!Script->HasPage("Custom")) {
        CustomRadioButton.Hide();
        Label19.Hide();
    }
    // Any default other than Typical ticks Custom.
    if (DefaultSetupType(*Script) == SetupType::Typical) {
        TypicalRadioButton.SetChecked(true);
    } else {
        CustomRadioButton.SetChecked(true);
    }
}

void TSDialogForm::FillComponentList() {
    Memo4.SetText("");
    ListView1.ClearItems();
    // groupRows_ is rebuilt in step with ListView1, so list row i and groupRows_[i] describe the
    // same group. ListView1Change and the selection functions depend on this.
    groupRows_.clear();
    const bool hasType = Script->HasPage("SetupType");
    const bool hasCustom = Script->HasPage("Custom");
    for (const TScriptGroup& group : Script->Groups()) {
        TGroupRow row = ParseGroupRow(group.data);
        ListView1.AddItem({row.name, row.sizeKb + " KB"},
                          RowCheckedAtStart(row, hasType, hasCustom));
        groupRows_.push_back(std::move(row));
    }
    RefreshSpaceFigures();
}

void TSDialogForm::FillAssociationList() {
    ListView2.ClearItems();
    for (const std::string& record : Script->List(ScriptCommand::SET_ADD_ASSOCIATION_ITEM)) {
        // The first column shows field 2, the second field 1, and the third holds the whole record
        // for TickedAssociations. Every row starts ticked.
        ListView2.AddItem({"  " + DelimItem(record, 2), DelimItem(record, 1), record}, true);
    }
}

// --- selection -------------------------------------------------------------------------------

SetupType TSDialogForm::CheckedSetupType() const {
    // Custom is tested first, so it wins if more than one button is ticked; with none ticked the
    // result is None.
    if (CustomRadioButton.Checked()) return SetupType::Custom;
    if (CompactRadioButton.Checked()) return SetupType::Compact;
    if (TypicalRadioButton.Checked()) return SetupType::Typical;
    return SetupType::None;
}

std::vector<bool> TSDialogForm::TickedGroups() const {
    std::vector<bool> ticked;
    for (int row = 0; row < ListView1.ItemCount(); ++row) ticked.push_back(ListView1.Checked(row));
    return ticked;
}

std::vector<bool> TSDialogForm::SelectedGroups() const {
    // SelectedRows decides from the group rows, the checked type and the list's ticks. The mask,
    // names, size and progress total below all come from this result.
    return SelectedRows(groupRows_, CheckedSetupType(), TickedGroups());
}

std::string TSDialogForm::SelectionMask() const { return setup::SelectionMask(SelectedGroups()); }

std::string TSDialogForm::SelectedGroupNames() const {
    return setup::SelectedGroupNames(groupRows_, SelectedGroups());
}

double TSDialogForm::RequiredSize(bool allRows, SizeUnit unit) const {
    return setup::RequiredSize(groupRows_, SelectedGroups(), allRows, unit);
}

int TSDialogForm::ProgressTotal() const { return setup::ProgressTotal(groupRows_, SelectedGroups()); }

// --- destination -----------------------------------------------------------------------------

void TSDialogForm::TargetDirEditChange() {
    // The figures follow one second after the last keystroke.
    SpaceReqTimer.SetTimerEnabled(false);
    SpaceReqTimer.SetTimerEnabled(true);
}

void TSDialogForm::SpaceReqTimerTimer() {
    SpaceReqTimer.SetTimerEnabled(false);
    RefreshSpaceFigures();
}

void TSDialogForm::RefreshSpaceFigures() {
    // The required figure counts only the selected rows (allRows false), in megabytes.
    const std::string required = SpaceFigureText(RequiredSize(false, SizeUnit::MB));
    const std::string target = TargetDirEdit.Text();
    // The drive is the first character of the typed path, so "D:\Apps" asks about drive D; an
    // empty box shows 0.0.
    const std::string available =
        target.empty() ? "0.0"
                       : SpaceFigureText(FreeMegabytes(
                             static_cast<long long>(DiskFreeBytes(target.substr(0, 1)))));
    ui::Label& requiredLabel = IsRightToLeftCharset(charset_) ? Label22 : Label24;
    ui::Label& availableLabel = IsRightToLeftCharset(charset_) ? Label23 : Label25;
    requiredLabel.SetCaption(required);
    availableLabel.SetCaption(available);
}

void TSDialogForm::BrowseButtonClick() {
    std::string start = TargetDirEdit.Text();
    // Walks up at most 10 levels to the nearest existing directory, and stops when a parent equals
    // its child. For example, with only C:\Apps existing, C:\Apps\New\Sub goes to C:\Apps\New and
    // then to C:\Apps.
    for (int step = 0; step < 10 && !start.empty() && !DirectoryExists(start); ++step) {
        const std::string parent = FileDirOf(NormalizeDir(start, false));
        if (parent == start) break;
        start = parent;
    }
    // If no existing directory was reached, the dialog opens without a start folder.
    if (!DirectoryExists(start)) start.clear();
    const std::string chosen =
        ui::Interaction().BrowseForFolder(Handle(), Lang("Messages", "s3"), start);
    // An empty answer keeps the typed directory.
    if (!chosen.empty()) TargetDirEdit.SetText(chosen);
}

// --- page contents on show -------------------------------------------------------------------

void TSDialogForm::ShowPageContents(const TPageInfo& page) {
    // This runs after ShowCommonSteps, so whatever it sets survives UpdateButtons.
    const std::string name = page.name;
    if (name == "UserInformationDlg") ShowUserPage();
    if (name == "DestinationDlg") RefreshSpaceFigures();
    if (name == "CustomDlg") ShowCustomPage();
    if (name == "ConfirmSetupDlg") ShowConfirmPage();
}

void TSDialogForm::ShowUserPage() {
    // Focus goes to the first visible empty field, the name before the company.
    if (NameEdit.Visible() && NameEdit.Text().empty()) {
        NameEdit.SetFocus();
    } else if (CompanyEdit.Visible() && CompanyEdit.Text().empty()) {
        CompanyEdit.SetFocus();
    }
}

void TSDialogForm::ShowCustomPage() {
    // An empty list still gets the focus, but with no row selected.
    if (ListView1.ItemCount() > 0) ListView1.SetItemIndex(0);
    ListView1.SetFocus();
}

void TSDialogForm::ListView1Change() {
    const int row = ListView1.ItemIndex();
    // A row outside groupRows_ leaves the description as it was.
    if (row >= 0 && row < static_cast<int>(groupRows_.size())) {
        Memo4.SetText(GroupDescriptionText(groupRows_[row]));
    }
}

void TSDialogForm::ShowShortcutPage() {
    // The close-up runs only once. It reads the boxes' current tops, so a second pass would shift
    // boxes that have already moved.
    if (shortcutPagePending_) {
        shortcutPagePending_ = false;
        std::array<ui::CheckBox*, 4> boxes = {&StartMenuCheckBox, &DesktopCheckBox, &SendToCheckBox,
                                              &StartUpCheckBox};
        std::array<int, 4> tops{};
        for (size_t i = 0; i < boxes.size(); ++i) tops[i] = boxes[i]->Top();
        // CloseUpShortcutBoxes decides, from the link names and the original tops, which boxes
        // show and where each one sits.
        const std::array<TBoxSlot, 4> slots = CloseUpShortcutBoxes(linkNames_, tops);
        for (size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->SetVisible(slots[i].visible);
            boxes[i]->SetTop(slots[i].top);
        }
    }
    FillShortcutTexts();
}

void TSDialogForm::ShowConfirmPage() {
    TConfirmChoices choices;
    choices.targetDir = TargetDir(false);
    choices.programFolder = ProgramFolder();
    // A box without a link name is hidden and makes no shortcut, even when "^" ticked it.
    const std::array<const ui::CheckBox*, 4> boxes = {&StartMenuCheckBox, &DesktopCheckBox,
                                                      &SendToCheckBox, &StartUpCheckBox};
    for (size_t i = 0; i < boxes.size(); ++i) {
        choices.shortcutChecked[i] = boxes[i]->Checked() && !linkNames_[i].empty();
    }
    choices.linkNames = linkNames_;
    choices.hasUserInformationPage = Script->HasPage("UserInformation");
    choices.userName = NameEdit.Text();
    choices.company = CompanyEdit.Text();
    Memo1.ClearLines();
    Memo1.AddLines(ConfirmSummaryLines(choices));
    // The caret goes to the start and is scrolled into view, so the summary shows from its first
    // line.
    SendMessageA(Memo1.Handle(), EM_SETSEL, 0, 0);
    SendMessageA(Memo1.Handle(), EM_SCROLLCARET, 0, 0);
    // This is set after UpdateButtons has cleared the panel, so the text stays while the page is
    // shown.
    StatusPanel.SetCaption(Lang("Confirm", "s2"));
}

void TSDialogForm::ShowCompletePage() {
    DisplayReadmeCheckBox.SetCaption(Lang("Complete", "s8"));
    LaunchCheckBox.SetCaption(Lang("Complete", "s3"));
    GroupBox2.SetCaption(" " + Lang("Complete", "s4") + " ");
    RadioButton1.SetCaption(Lang("Complete", "s5"));
    RadioButton2.SetCaption(Lang("Complete", "s6"));
    // Each check box takes its tick and its visibility from its own pair of script flags.
    DisplayReadmeCheckBox.SetChecked(Script->Flag(ScriptCommand::SET_PROPOSE_README_CHECKED));
    LaunchCheckBox.SetChecked(Script->Flag(ScriptCommand::SET_PROPOSE_LAUNCH_CHECKED));
    DisplayReadmeCheckBox.SetVisible(Script->Flag(ScriptCommand::SET_PROPOSE_README));
    LaunchCheckBox.SetVisible(Script->Flag(ScriptCommand::SET_PROPOSE_LAUNCH));
    // The script can ask for a restart even when the run did not need one.
    if (Script->Flag(ScriptCommand::SET_PROPOSE_RESTART)) Run().restartNeeded = true;
    if (Run().restartNeeded) {
        // For a restart, the group box takes the launch box's place, the readme box moves 30 units
        // above it, launch is hidden, and the restart choice is preselected.
        GroupBox2.SetTop(LaunchCheckBox.Top());
        DisplayReadmeCheckBox.SetTop(LaunchCheckBox.Top() - 30);
        LaunchCheckBox.Hide();
        GroupBox2.Show();
        RadioButton1.SetChecked(true);
        SetRichText(RichEdit5, CompleteRestartText(LanguageLookup(), charset_));
    }
}

bool TSDialogForm::CheckUserInformation() {
    // Every other page passes without a check.
    if (Script->CurrentPage() != "UserInformationDlg") return true;
    const std::string caption = Lang("Messages", "Caption", "Error");
    // Text is trimmed, so a field holding only spaces counts as empty. Only visible fields are
    // checked, the name before the company.
    if (NameEdit.Visible() && TrimText(NameEdit.Text()).empty()) {
        CaptionErrorBox(caption, Lang("UserInfo", "s21"), charset_);
        NameEdit.SetFocus();
        return false;
    }
    if (CompanyEdit.Visible() && TrimText(CompanyEdit.Text()).empty()) {
        CaptionErrorBox(caption, Lang("UserInfo", "s22"), charset_);
        CompanyEdit.SetFocus();
        return false;
    }
    return true;
}

}  // namespace setup
