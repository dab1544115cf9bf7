; The installer of KERNOVA for Windows, made by makensis with these defines (see
; CMakeLists.txt): VERSION, EXE (kernova.exe), LICENSE, NOTICES, ICON and OUTFILE;
; SIGN, when given, is a command that signs the file it is handed (the uninstaller and
; the installer; the program comes signed already); EXTRA and EXTRA_NAME, when given,
; are one more file installed beside the program under that name (the tests build an
; older edition with one, to see an upgrade take away what the new one no longer ships).
;
; Two modes, as NSIS's MultiUser.nsh names them: for the player alone (no elevation,
; %LOCALAPPDATA%\Programs\KERNOVA, the player's uninstall entry and Start menu) and for
; all users (elevation, Program Files, the machine's entry and Start menu), chosen on a
; page or by "/CurrentUser" or "/AllUsers". "/S" installs and uninstalls without a
; question. An install over an installed KERNOVA keeps its mode and folder.
; Exit codes beside NSIS's own (1 cancelled, 2 aborted): 3 a downgrade refused, 4 the
; game is running, 5 "/AllUsers" without administrator rights.
;
; Uninstalling leaves the player's saves, which are in %APPDATA%\kernova or, for a game
; installed outside the program folders, beside the program.

; A 64-bit installer for the 64-bit program: it runs where the program runs, Wine's
; 64-bit prefix included.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KERNOVA"
; The copyright holder, as packaging/copyright names it.
!define PUBLISHER "KERNOVA developers"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "KERNOVA"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(AllUsersNotPossible)"
!define MULTIUSER_INIT_FUNCTIONQUIT AllUsersNotPossible
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "$(ForAllUsers)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "$(ForMeOnly)"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"

!if "${VERSION}" == ""
  !error "VERSION is not given"
!endif
!searchparse "${VERSION}" "" VERSION_MAJOR "." VERSION_MINOR "." VERSION_PATCH

Name "KERNOVA"
OutFile "${OUTFILE}"
BrandingText "KERNOVA ${VERSION}"

; Explorer shows these in the installer's properties; the block is Russian, as the
; translation entry NSIS writes for it says.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "KERNOVA"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка KERNOVA ${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "2026 ${PUBLISHER}, GPL-3.0-or-later"

!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"'
  !finalize '"${SIGN}" "%1"'
!endif

Var Installed        ; the version installed in the chosen mode, empty when none
Var InstalledFolder  ; its folder
Var UpgradeNote      ; the welcome page's line about it
Var SavesFolder      ; where the game keeps its saves, for the last pages
Var GivenFolder      ; the folder "/D=" names, which the mode's own folder must not hide

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "$(Welcome)$UpgradeNote"
!insertmacro MUI_PAGE_WELCOME
; The GPL asks for no consent to run the program: the page shows it, "Далее" goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_PRE SkipOnUpgrade
!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE ModeChosen
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipOnUpgrade
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE FindSavesFolder
!define MUI_FINISHPAGE_TEXT "$(SavesKept)"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsPlayer
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.FindSavesFolder
!define MUI_FINISHPAGE_TEXT "$(SavesKept)"
!insertmacro MUI_UNPAGE_FINISH

; The first language is the one of a system that speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString Welcome ${LANG_RUSSIAN} "Программа установит KERNOVA ${VERSION} на этот компьютер.$\r$\n$\r$\nНажмите «Далее», чтобы продолжить."
LangString Welcome ${LANG_ENGLISH} "This will install KERNOVA ${VERSION} on this computer.$\r$\n$\r$\nClick Next to continue."
LangString Upgrade ${LANG_RUSSIAN} "Обнаружена установленная версия $Installed; она будет обновлена."
LangString Upgrade ${LANG_ENGLISH} "KERNOVA $Installed is installed; it will be upgraded."
LangString Downgrade ${LANG_RUSSIAN} "Установлена более новая версия KERNOVA ($Installed). Заменить её версией ${VERSION}?"
LangString Downgrade ${LANG_ENGLISH} "A newer KERNOVA ($Installed) is installed. Replace it with version ${VERSION}?"
LangString GameRunning ${LANG_RUSSIAN} "KERNOVA сейчас запущена. Закройте игру и нажмите «Повтор»."
LangString GameRunning ${LANG_ENGLISH} "KERNOVA is running. Close the game and click Retry."
LangString SavesKept ${LANG_RUSSIAN} "Ваши игры сохранены в $SavesFolder и не удаляются."
LangString SavesKept ${LANG_ENGLISH} "Your games are saved in $SavesFolder and are not removed."
LangString LicenseBottom ${LANG_RUSSIAN} "KERNOVA — свободная программа под лицензией GNU GPL версии 3 или более поздней."
LangString LicenseBottom ${LANG_ENGLISH} "KERNOVA is free software under the GNU GPL, version 3 or later."
LangString ForAllUsers ${LANG_RUSSIAN} "Для всех пользователей (нужны права администратора)"
LangString ForAllUsers ${LANG_ENGLISH} "For all users (needs administrator rights)"
LangString ForMeOnly ${LANG_RUSSIAN} "Только для меня"
LangString ForMeOnly ${LANG_ENGLISH} "Just for me"
LangString AllUsersNotPossible ${LANG_RUSSIAN} "Чтобы установить KERNOVA для всех пользователей, нужны права администратора."
LangString AllUsersNotPossible ${LANG_ENGLISH} "Installing KERNOVA for all users needs administrator rights."
; The Start menu's tooltip: the AppStream summary.
LangString Summary ${LANG_RUSSIAN} "Симулятор жизни хакера"
LangString Summary ${LANG_ENGLISH} "Hacker life simulation game"

; Where the game keeps its saves, by the rule of src/shell/game_folder: the player's
; %APPDATA%\kernova for a program below Program Files or the player's own program folder,
; beside the program anywhere else.
!macro FIND_SAVES_FOLDER UN
  Function ${UN}FindSavesFolder
    Push $0
    StrCpy $SavesFolder "$INSTDIR"
    ReadEnvStr $0 LOCALAPPDATA
    ${If} $0 != ""
      Push "$0\Programs"
      Call ${UN}InstallsBelow
    ${EndIf}
    Push "$PROGRAMFILES64"
    Call ${UN}InstallsBelow
    Push "$PROGRAMFILES32"
    Call ${UN}InstallsBelow
    Pop $0
  FunctionEnd

  ; Sets SavesFolder to the player's data folder when INSTDIR is the folder on the stack
  ; or lies below it.
  Function ${UN}InstallsBelow
    Exch $0
    Push $1
    Push $2
    StrLen $1 $0
    StrCpy $2 "$INSTDIR" $1
    ${If} $2 == $0
      StrCpy $2 "$INSTDIR" 1 $1
      ${If} $2 == ""
      ${OrIf} $2 == "\"
        ReadEnvStr $2 APPDATA
        StrCpy $SavesFolder "$2\kernova"
      ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
  FunctionEnd
!macroend
!insertmacro FIND_SAVES_FOLDER ""
!insertmacro FIND_SAVES_FOLDER "un."

; A running game holds kernova.exe open, so the file cannot be opened for writing: then
; the player is asked to close it, and a silent run changes nothing and fails.
!macro CHECK_GAME_CLOSED UN
  Function ${UN}CheckGameClosed
    Push $0
    retry:
    ${If} ${FileExists} "$INSTDIR\kernova.exe"
      ClearErrors
      FileOpen $0 "$INSTDIR\kernova.exe" a
      ${If} ${Errors}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 4
        Quit
      ${EndIf}
      FileClose $0
    ${EndIf}
    Pop $0
  FunctionEnd
!macroend
!insertmacro CHECK_GAME_CLOSED ""
!insertmacro CHECK_GAME_CLOSED "un."

Function AllUsersNotPossible
  SetErrorLevel 5
  Quit
FunctionEnd

; What is installed in the chosen mode; a downgrade is asked for first (refused when
; silent).
Function FindInstalled
  ReadRegStr $Installed SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ReadRegStr $InstalledFolder SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $UpgradeNote ""
  ${If} $Installed == ""
    ${If} $GivenFolder != ""
      StrCpy $INSTDIR $GivenFolder
    ${EndIf}
    Return
  ${EndIf}
  ${If} $InstalledFolder != ""
    StrCpy $INSTDIR $InstalledFolder
  ${EndIf}
  StrCpy $UpgradeNote "$\r$\n$\r$\n$(Upgrade)"
  ${VersionCompare} "$Installed" "${VERSION}" $0
  ${If} $0 == 1
    MessageBox MB_YESNO|MB_ICONQUESTION "$(Downgrade)" /SD IDNO IDYES downgrade
    SetErrorLevel 3
    Quit
    downgrade:
  ${EndIf}
FunctionEnd

Function .onInit
  SetRegView 64
  ; Only "/D=" has set INSTDIR by now: the script names no folder of its own.
  StrCpy $GivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  Call FindInstalled
FunctionEnd

Function SkipOnUpgrade
  ${If} $Installed != ""
    Abort
  ${EndIf}
FunctionEnd

Function ModeChosen
  Call FindInstalled
FunctionEnd

; The finish page may run in an elevated installer: Explorer starts the game with the
; rights of the player logged in.
Function RunAsPlayer
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\kernova.exe"'
FunctionEnd

Section "KERNOVA"
  Call CheckGameClosed
  ${If} $Installed != ""
    DetailPrint "$(Upgrade)"
    ; The installed edition's own uninstaller takes away its files, the ones this
    ; edition no longer ships included; it runs in place (_?=) and returns when done.
    ${If} ${FileExists} "$InstalledFolder\uninstall.exe"
      ExecWait '"$InstalledFolder\uninstall.exe" /S _?=$InstalledFolder'
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=kernova.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=NOTICES.txt" "${NOTICES}"
!ifdef EXTRA
  File "/oname=${EXTRA_NAME}" "${EXTRA}"
!endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\KERNOVA.lnk" "$INSTDIR\kernova.exe" "" "$INSTDIR\kernova.exe" 0 \
    SW_SHOWNORMAL "" "$(Summary)"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "KERNOVA"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kernova.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "$(Summary)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller belongs to the install whose folder it lies in: the machine's when the
; machine's entry names that folder, the player's otherwise.
Function un.onInit
  SetRegView 64
  StrCpy $0 "$INSTDIR"
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == $0
    Call un.MultiUser.InstallMode.AllUsers
  ${Else}
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
  StrCpy $INSTDIR $0
FunctionEnd

; Only the installed files go: saves beside the program keep the folder.
Section "Uninstall"
  Call un.CheckGameClosed
  Delete "$SMPROGRAMS\KERNOVA.lnk"
  Delete "$INSTDIR\kernova.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICES.txt"
!ifdef EXTRA
  Delete "$INSTDIR\${EXTRA_NAME}"
!endif
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
