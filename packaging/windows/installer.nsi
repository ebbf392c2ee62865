; The installer of the Windows programs, built with makensis by
; packaging/windows/make_packages.sh (./package.sh --windows), which defines:
;   VERSION   the project's version, e.g. 1.0, and VERSION4 as four numbers, 1.0.0.0
;   STAGE     the folder of what is installed: the stripped programs and LICENSE.txt
;   PROGRAMS  a file defining the macro ForEachProgram, which inserts the macro
;             it is given once for each program of programs.txt with the
;             program's name and its launcher entry's GenericName
;   ICON      the programs' icon (calculator.ico, which the windows build writes)
;   OUTFILE   the installer to write
; It installs in one of two ways, each with a Start-menu folder holding a
; shortcut to each program and an entry in the list of installed programs:
;   for all users (the default, /AllUsers): into Program Files, the shortcuts
;     in every user's Start menu, the entry under HKLM; needs an administrator;
;   for the current user only (/CurrentUser): into
;     %LOCALAPPDATA%\Programs\Optical Calculators, the shortcuts in that user's
;     Start menu, the entry under HKCU; needs no administrator rights.
; A person who is no administrator and starts the installer without a switch
; is offered the install for themselves; a silent all-users install (/S)
; without administrator rights fails (exit code 5) and installs nothing.
; The uninstaller removes exactly what its install laid down. /S installs or
; uninstalls silently, /D=<folder> (last on the command line) installs elsewhere.
; Reproducible: the same files give the same installer (no file times in it,
; SetDateSave off).

Target amd64-unicode  ; a 64-bit installer: Program Files and the registry's 64-bit view
ManifestDPIAware true
ManifestSupportedOS all
; An administrator is asked to confirm (UAC), anyone else runs it as themselves.
RequestExecutionLevel highest
SetCompressor /SOLID lzma
SetDateSave off  ; the installed files get the time of the install, the installer holds none

!define PRODUCT "Optical Calculators"
!define PUBLISHER "The Optical Calculators developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define USER_FOLDER "$LOCALAPPDATA\Programs\${PRODUCT}"
!define MACHINE_FOLDER "$PROGRAMFILES64\${PRODUCT}"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; No InstallDir: .onInit chooses the folder after the kind of install, unless /D named one.
BrandingText "${PRODUCT} ${VERSION}"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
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

Var AllUsers  ; 1: for all users (HKLM, Program Files); 0: for the current user (HKCU)

; SetShellVarContext picks the Start menu ($SMPROGRAMS) and the registry root
; SHCTX stands for: HKLM for all users, HKCU for the current one.
!macro UseContext
  ${If} $AllUsers = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${If} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  ${If} $AllUsers = 1
    UserInfo::GetAccountType
    Pop $R2
    ${If} $R2 != "Admin"
      ${If} ${Silent}
        SetErrorLevel 5  ; ERROR_ACCESS_DENIED
        Quit
      ${EndIf}
      MessageBox MB_YESNO|MB_ICONQUESTION \
        "Installing for all users needs an administrator.$\r$\n$\r$\nInstall ${PRODUCT} for you only?" \
        IDYES +2
      Quit
      StrCpy $AllUsers 0
    ${EndIf}
  ${EndIf}
  !insertmacro UseContext
  ${If} $INSTDIR == ""  ; no /D=: where this kind of install is, else its usual folder
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $INSTDIR == ""
      ${If} $AllUsers = 1
        StrCpy $INSTDIR "${MACHINE_FOLDER}"
      ${Else}
        StrCpy $INSTDIR "${USER_FOLDER}"
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

; The uninstaller undoes the install it belongs to: the one whose entry names
; its folder, for the current user when /CurrentUser says so (the entry's
; commands do) or HKCU's entry names this folder.
Function un.onInit
  SetRegView 64
  StrCpy $AllUsers 1
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
  ${EndIf}
  ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R2 == $INSTDIR
    StrCpy $AllUsers 0
  ${EndIf}
  !insertmacro UseContext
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
  ; A user's first per-user program makes %LOCALAPPDATA%\Programs: noted, so
  ; that the uninstall removes it again (when it is empty).
  StrCpy $R3 0
  ${If} $AllUsers = 0
  ${AndIfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
    StrCpy $R3 1
  ${EndIf}
  SetOutPath "$INSTDIR"  ; also the shortcuts' working folder
  File "${STAGE}\LICENSE.txt"
  CreateDirectory "${MENU_FOLDER}"
  !insertmacro ForEachProgram InstallProgram
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ${If} $AllUsers = 1
    StrCpy $R0 ""
  ${Else}
    StrCpy $R0 " /CurrentUser"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uninstall.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"$R0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe"$R0 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} $R3 = 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "MadeProgramsFolder" 1
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2  ; kilobytes, what the list shows as the size
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer made: a folder that holds anything else stays.
Section "Uninstall"
  !insertmacro ForEachProgram RemoveProgram
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "${MENU_FOLDER}"
  RMDir "$INSTDIR"  ; only when empty: what a user put there stays
  ReadRegDWORD $R0 SHCTX "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ${If} $R0 = 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
