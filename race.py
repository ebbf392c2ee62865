import subprocess, os, threading, time
from Xlib import display, X
env = dict(os.environ, DISPLAY=":4712")
stop = False
def churn():
    d = display.Display(":4712")
    r = d.screen().root
    while not stop:
        ws = [r.create_window(0,0,10,10,0,d.screen().root_depth) for _ in range(50)]
        for w in ws: w.set_wm_name("churn"); w.map()
        d.sync()
        for w in ws: w.destroy()
        d.sync()
t = threading.Thread(target=churn); t.start()
fails = {}
for i in range(200):
    p = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^churn$"], env=env, capture_output=True, text=True)
    if p.returncode != 0:
        fails[p.stderr[:80]] = fails.get(p.stderr[:80], 0) + 1
stop = True; t.join()
print(fails)
