# down                     stop this checkout's virtual display and everything on it
desktop_stop main
