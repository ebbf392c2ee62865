; The installer of the Windows programs, built with makensis by
; packaging/windows/make_packages.sh (./package.sh --windows), which defines:
;   VERSION   the project's version, e.g. 1.0, and VERSION4 as four numbers, 1.0.0.0
;   STAGE     the folder of what is installed: the stripped programs and LICENSE.txt
;   PROGRAMS  a file defining the macro ForEachProgram, which inserts the macro
;             it is given once for each program of programs.txt with the
;             program's name and its launcher entry's GenericName
;   ICON      the programs' icon (calculator.ico, which the windows build writes)
;   OUTFILE   the installer to write
; It installs for all users into Program Files, a Start-menu folder with a
; shortcut to each program, and an entry in the list of installed programs;
; the uninstaller removes exactly these. /S installs or uninstalls silently,
; /D=<folder> (last on the command line) installs elsewhere.

Target amd64-unicode  ; a 64-bit installer: Program Files and the registry's 64-bit view
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define PRODUCT "Optical Calculators"
!define PUBLISHER "The Optical Calculators developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"  ; a new version where the last one is
BrandingText "${PRODUCT} ${VERSION}"

!include MUI2.nsh
!include FileFunc.nsh
!include "${PROGRAMS}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages in the user's language where it is one of these (the programs' windows are Japanese).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

Function .onInit
  SetShellVarContext all  ; the Start menu of all users
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

!macro InstallProgram NAME DESCRIPTION
  File "${STAGE}\${NAME}.exe"
  CreateShortcut "${MENU_FOLDER}\${NAME}.lnk" "$INSTDIR\${NAME}.exe" "" \
                 "$INSTDIR\${NAME}.exe" 0 SW_SHOWNORMAL "" "${DESCRIPTION}"
!macroend

!macro RemoveProgram NAME DESCRIPTION
  Delete "${MENU_FOLDER}\${NAME}.lnk"
  Delete "$INSTDIR\${NAME}.exe"
!macroend

Section "Install"
  SetOutPath "$INSTDIR"  ; also the shortcuts' working folder
  File "${STAGE}\LICENSE.txt"
  CreateDirectory "${MENU_FOLDER}"
  !insertmacro ForEachProgram InstallProgram
  WriteUninstaller "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uninstall.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2  ; kilobytes, what the list shows as the size
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer made: a folder that holds anything else stays.
Section "Uninstall"
  !insertmacro ForEachProgram RemoveProgram
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "${MENU_FOLDER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
