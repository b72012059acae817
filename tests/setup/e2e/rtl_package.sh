# The right-to-left package of the end-to-end test and the story: Setup.txt choosing between a
# Hebrew language file (character set 177, texts in code page 1255) and English.lng by the
# user's locale, a rich-text readme with its Hebrew letters as \'xx escapes, a plain-text
# licence in 1255, one program file and an association. Sourced, after setting root, setup,
# uninstall and package; lay_rtl_package lays it out in $package.

rtl_product="Korvan Right To Left"

# The Hebrew texts, written here in UTF-8 and stored in code page 1255.
rtl_language_text() {
  cat <<'EOF'
[General]
Version=1.0
Language=עברית
LangID=13
Charset=177

[Buttons]
Back=< &הקודם
Next=&הבא >
Cancel=&ביטול
Finish=&סיום
Browse=&עיון...
Resume=&המשך
ExitSetup=&יציאה מההתקנה

[Welcome]
Caption=ברוכים הבאים
s1=ברוכים הבאים לתוכנית ההתקנה של <b>PROG_NAME</b>. התוכנית תתקין את <b>PROG_NAME</b> במחשב שלך.<p><p>

[License]
Caption=הסכם רישיון
s1=נא לקרוא בעיון את הסכם הרישיון הבא.
s2=הקש על PAGE DOWN כדי לראות את המשך ההסכם.
s3=כן - אני מקבל את תנאי הסכם הרישיון
s4=לא - אני לא מקבל את תנאי הסכם הרישיון

[Readme]
Caption=קרא אותי
s1=קרא אותי

[UserInfo]
Caption=פרטי משתמש
s3=הקלד את שמך ואת שם החברה שבה אתה עובד.
s11=שם:
s12=חברה:
s21=נא להזין שם משתמש!
s22=נא להזין שם חברה!

[Destination]
Caption=בחירת תיקיית יעד
s1=ההתקנה תתקין את <b>PROG_NAME</b> בתיקייה הבאה.<p><p>כדי להתקין בתיקייה אחרת לחץ על <b>עיון</b>.
s2=תיקיית יעד
s3=שטח נדרש בכונן:
s4=שטח פנוי בכונן:

[SetupType]
Caption=סוג התקנה
s1=בחר את סוג ההתקנה ולחץ על <b>הבא</b>.
s11=רגילה
s12=מינימלית
s13=מותאמת
s21=התוכנית תותקן עם האפשרויות הנפוצות.
s22=התוכנית תותקן עם האפשרויות ההכרחיות בלבד.
s23=באפשרותך לבחור את הרכיבים להתקנה.

[Components]
Caption=בחירת רכיבים
s1=בחר את הרכיבים שברצונך להתקין.
s2=רכיבים:
s3=תיאור:

[Associate]
Caption=שיוך קבצים
s1=ההתקנה תשייך סוגי קבצים אל <b>PROG_NAME</b>.
s2=סוגי קבצים:

[Shortcuts]
Caption=קיצורי דרך
s1=ההתקנה תוסיף קיצור דרך לתפריט <b>התחל</b>.
s2=באפשרותך להוסיף קיצורי דרך נוספים.
s3=תפריט התחל
s11=הוסף קיצור דרך לתפריט התחל
s12=צור קיצור דרך על שולחן העבודה
s13=הוסף קיצור דרך לתפריט שלח אל
s14=הוסף קיצור דרך לתפריט ההפעלה

[Confirm]
Caption=אישור הגדרות
s1=יש בידי ההתקנה כל המידע הדרוש כדי להתחיל להעתיק את הקבצים.<p><p>כדי לשנות הגדרה לחץ על <b>הקודם</b>.
s2=לחץ על הבא כדי להתחיל בהעתקה...

[CopyFiles]
Caption=מעתיק קבצים

[Complete]
Caption=ההתקנה הושלמה
s0=ההתקנה סיימה להעתיק את הקבצים למחשב שלך.
s1=ההתקנה יכולה להפעיל את התוכנית כעת.
s3=כן, הפעל את התוכנית.
s7=לחץ על <b>סיום</b> כדי להשלים את ההתקנה.

[ExitSetup]
Caption=יציאה מההתקנה
s1=ההתקנה לא הושלמה. אם תצא כעת, התוכנית לא תותקן.<p><p>לחץ על המשך כדי להמשיך בהתקנה.

[Messages]
Caption=שגיאה

[UnInstall]
ConfirmText=האם להסיר את התוכנית
ButtonClose=סגור
s2=ההסרה הושלמה בהצלחה!
EOF
}

# The readme's and the licence's words.
rtl_readme_words='קרא אותי: התוכנית מגדירה את מודול קורבן דרך היציאה הטורית.'
rtl_license_words='הסכם רישיון: מותר להתקין את התוכנה בכל מחשב שמגדיר מודולי קורבן.'

# The words in code page 1255, each byte above 127 as an RTF escape \'xx.
rtf_escaped() { iconv -f utf-8 -t cp1255 | perl -pe "s/([\\x80-\\xff])/sprintf(\"\\\\'%02x\", ord(\$1))/ge"; }

lay_rtl_package() {
  rm -rf "$package"
  mkdir -p "$package/LANG"
  cp "$setup" "$package/Setup.exe"
  cp "$uninstall" "$package/UnInstall.exe"
  rtl_language_text | iconv -f utf-8 -t cp1255 | sed 's/$/\r/' >"$package/LANG/Hebrew.lng"
  cp "$root/setup/English.lng" "$package/LANG/English.lng"
  printf '%s\r\n' "$rtl_license_words" | iconv -f utf-8 -t cp1255 >"$package/License.txt"
  printf '{\\rtf1\\ansi\\ansicpg1255\\deff0{\\fonttbl{\\f0\\fcharset177 Arial;}}\\f0\\rtlpar %s\\par}\r\n' \
    "$(printf '%s' "$rtl_readme_words" | rtf_escaped)" >"$package/ReadMe.rtf"
  printf 'Korvan program\r\n' >"$package/Korvan.exe"
  write_crlf "$package/Setup.txt" <<EOF
SET_PROG_NAME($rtl_product)
SET_PROG_VERSION(1.0)
SET_COMPANY_NAME(Korvan)
SET_COMPANY_URL(https://www.korvan.com)
SET_TARGET_DIR(<ProgramFilesDir>\\Korvan Right To Left)
SET_PROG_EXE_NAME(<Application Folder>Korvan.exe)
SET_LANG_FLAG(2)
SET_LANG_NAMES(|Hebrew|English|)
SET_DIALOGS(WelcomeDlg,LicenseDlg,ReadmeDlg,UserInformationDlg,DestinationDlg,SetupTypeDlg,CustomDlg,AssociateDlg,ShortcutsDlg,ConfirmSetupDlg,CopyFilesDlg,CompleteDlg)
SET_LICENSE_FILE_NAME(License.txt)
SET_README_FILE_NAME(ReadMe.rtf)
SET_REQUEST_USER_NAME
SET_REQUEST_COMPANY_NAME
SET_SHOW_COMPACT_SETUP
SET_PROPOSE_LAUNCH
SET_CREATE_UNINSTALL
SET_CREATE_SETUP_LOG
// The product's key with the user's name and company goes as a whole at uninstall.
SET_REGISTER_AS_APPLICATION
SET_START_PROGRAM_DORI_FOLDER(Korvan Right To Left)
SET_START_PROGRAM_DORI_NAME(Korvan)
SET_DESKTOP_DORI_NAME(Korvan Right To Left)
SET_ADD_ASSOCIATION_ITEM(|Korvan.RightToLeft|Korvan right-to-left file|.krtl||<Application Folder>Korvan.exe|||Create|Remove|)
SET_GROUP_DATA(Program|10|1|1|1|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Korvan.exe)
EOF
}
