@echo off
rem Tries Tessarune against TessaruneSim.exe, which plays the service and its phones on this computer and writes
rem Settings.json for the client. Closing Tessarune ends the simulator as well.
rem This file holds ASCII only: the console reads it in its own code page, whatever the folder's name is.
setlocal
cd /d "%~dp0"
title Tessarune demo

rem The simulator writes its files here, and announces itself with the last of them.
del "Simulator.address" 2>nul
echo.>"Simulator.address"
if not exist "Simulator.address" goto :read_only
del "Simulator.address"

echo Starting the simulator of the service...
start "Tessarune simulator" /min "%~dp0TessaruneSim.exe" --cloud-disk
set /a seconds=0
:wait_for_simulator
if exist "Simulator.address" goto :simulator_ready
if %seconds% geq 60 goto :no_simulator
rem One second: ping waits that long between its two echoes.
ping -n 2 127.0.0.1 >nul
set /a seconds+=1
goto :wait_for_simulator

:simulator_ready
echo.
echo Log in as demo with the password demo1234,
echo or by phone 13800000000 with the SMS code 123456.
echo This window closes when Tessarune ends.
start "" /wait "%~dp0TessarunePlayer.exe"
taskkill /f /im TessaruneSim.exe >nul 2>&1
del "Simulator.address" 2>nul
exit /b 0

:no_simulator
echo.
echo The simulator did not start within a minute; its own window may say why.
taskkill /f /im TessaruneSim.exe >nul 2>&1
pause
exit /b 1

:read_only
echo.
echo The demo cannot write into this folder:
echo "%~dp0"
echo Unpack the package into a folder of your own, such as one on the desktop, and start it there.
pause
exit /b 1
