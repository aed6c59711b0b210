#!/bin/bash
# shot.sh LANG NAME CMDS...
L=$1; N=$2; shift 2
rm -rf /tmp/winui/s_$L_$N; cp -r /tmp/winui/l$L /tmp/winui/s_${L}_$N
{ printf 'wait 40\n'; for c in "$@"; do printf '%s\n' "$c"; done; printf 'wait 2\nshot /tmp/winui/c_%s_%s.png\nui\n' $L $N; } | timeout 300 /work/wt/winui/build/release/bin/veltrix-drive --data-dir /tmp/winui/s_${L}_$N --size 320x568 --lang $L --date 2027-01-04T10:00:00 --seed 1 2>/dev/null | python3 /tmp/winui/ui.py > /tmp/winui/c_${L}_$N.txt
rm -rf /tmp/winui/s_${L}_$N
