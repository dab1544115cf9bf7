; The installer of KERNOVA for Windows, made by makensis with these defines (see
; CMakeLists.txt): VERSION, EXE (kernova.exe), LICENSE, NOTICES, ICON and OUTFILE.
; "/S" installs and uninstalls without a question. Uninstalling leaves the player's saves,
; which are in %APPDATA%\kernova or, for a game installed outside Program Files, beside
; the program.
; A 64-bit installer for the 64-bit program: it runs where the program runs, Wine's
; 64-bit prefix included.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KERNOVA"

Name "KERNOVA"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\KERNOVA"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "KERNOVA ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "KERNOVA"
VIAddVersionKey /LANG=1049 "FileDescription" "KERNOVA ${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The GPL asks for no consent to run the program: the page shows it, "Далее" goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "KERNOVA — свободная программа под лицензией GNU GPL версии 3 или более поздней."
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kernova.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "KERNOVA"
  SetOutPath "$INSTDIR"
  File "/oname=kernova.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=NOTICES.txt" "${NOTICES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\KERNOVA.lnk" "$INSTDIR\kernova.exe" "" "$INSTDIR\kernova.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "KERNOVA"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kernova.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "KERNOVA"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only the installed files go: saves beside the program keep the folder.
Section "Uninstall"
  Delete "$SMPROGRAMS\KERNOVA.lnk"
  Delete "$INSTDIR\kernova.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICES.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
