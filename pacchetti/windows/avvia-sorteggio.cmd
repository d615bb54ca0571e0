@echo off
rem Runs sorteggio.exe in this console window and waits for a key before the
rem window closes. A class list file dropped on this file is the program's
rem standard input.
setlocal
set "programma=%~dp0sorteggio.exe"
if "%~1"=="" goto tastiera

rem A list file saved by Notepad is UTF-8, so the console shows it as UTF-8
rem while the program runs, then gets back the code page it had. Typed
rem surnames need no change: the console reads and shows them in its own.
rem Where chcp cannot tell (no console), nothing is changed.
set codice=0
for /f "tokens=2 delims=:." %%c in ('chcp') do set /a codice=%%c 2>nul
if not %codice%==0 chcp 65001 >nul
"%programma%" < "%~1"
set stato=%errorlevel%
if not %codice%==0 chcp %codice% >nul
goto fine

:tastiera
"%programma%"
set stato=%errorlevel%

:fine
echo.
pause
exit /b %stato%
