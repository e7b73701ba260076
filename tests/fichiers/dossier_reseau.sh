#!/usr/bin/env bash
# A class folder on a real network file system: an SSH server on this machine serves the folder,
# two simulated computers mount it with sshfs, each with its own mount, home, host name and process
# numbers (unshare -up), and run 4 writers each of 500 records; one writer is killed with SIGKILL
# in the middle. Every record of the writers that lived must be in the history once and whole, and
# the killed writer's records whole (its last one whole or absent). Nothing is written twice, but for
# the records the killed writer appended from its computer's waiting list just before it died.
# Then a teacher on computer 1 merges two large journals of one pupil while 4 writers of each
# computer append to the merged one: the merge holds the journal's lock far longer than a waiter's
# 3 s and keeps it refreshed, so that no writer takes it over; every record ends up there once.
# Usage: dossier_reseau.sh AJOUTEUR_CONCURRENT FUSIONNEUR. Exit 77 (skipped) where FUSE, sshfs or sshd is missing.
set -euo pipefail
ajouteur=$(realpath "$1")
fusionneur=$(realpath "$2")
# LeakSanitizer cannot list a process's threads inside a new process namespace (its /proc is the host's).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
skip() { echo "SKIPPED: network class folder test: $*"; exit 77; }

[ -c /dev/fuse ] || skip "no /dev/fuse on this machine"
command -v sshfs >/dev/null || skip "sshfs is not installed"
[ -x /usr/sbin/sshd ] || skip "openssh-server is not installed"
command -v unshare >/dev/null || skip "unshare is missing"
[ "$(id -u)" = 0 ] || skip "needs root for sshd, user namespaces of host names and FUSE mounts"
unshare -up --fork true 2>/dev/null || skip "unshare -up is not allowed here"

work=$(mktemp -d)
sshd_pid=""
cleanup() {
  for pc in 1 2; do fusermount3 -u "$work/pc$pc" 2>/dev/null || fusermount -u "$work/pc$pc" 2>/dev/null || umount -l "$work/pc$pc" 2>/dev/null || true; done
  [ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/serveur" "$work/pc1" "$work/pc2" "$work/home1" "$work/home2" /run/sshd
ssh-keygen -q -t ed25519 -N "" -f "$work/hote" >/dev/null
ssh-keygen -q -t ed25519 -N "" -f "$work/cle" >/dev/null
cp "$work/cle.pub" "$work/autorisees"
port=$((20000 + RANDOM % 20000))
cat >"$work/sshd_config" <<CONF
Port $port
ListenAddress 127.0.0.1
HostKey $work/hote
AuthorizedKeysFile $work/autorisees
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
PidFile $work/sshd.pid
Subsystem sftp internal-sftp
CONF
/usr/sbin/sshd -f "$work/sshd_config" -D -e 2>"$work/sshd.log" &
sshd_pid=$!
for _ in $(seq 50); do (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done

for pc in 1 2; do
  sshfs -o "port=$port,IdentityFile=$work/cle,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,LogLevel=ERROR" \
    "root@127.0.0.1:$work/serveur" "$work/pc$pc" || skip "sshfs could not mount the folder ($(tail -3 "$work/sshd.log"))"
done

# One computer: its own host name and processes; 4 writers; on computer 1, writer 1 is killed.
poste() {
  local pc=$1
  unshare -up --fork bash -c '
    pc=$1; ajouteur=$2; work=$3
    hostname "poste-$pc"
    export HOME="$work/home$pc" XDG_DATA_HOME="$work/home$pc/.local/share"
    cd "$work/pc$pc"
    pids=()
    for w in 1 2 3 4; do
      "$ajouteur" RESULTAT.MAT "p$pc-w$w" 500 attente & pids+=($!)
    done
    status=0
    if [ "$pc" = 1 ]; then sleep 2; kill -9 "${pids[0]}"; wait "${pids[0]}" 2>/dev/null || true; pids=("${pids[@]:1}"); fi
    for p in "${pids[@]}"; do wait "$p" || status=1; done
    exit $status
  ' poste "$pc" "$ajouteur" "$work"
}
status=0
poste 1 & p1=$!
poste 2 & p2=$!
wait $p1 || status=1
wait $p2 || status=1
[ $status = 0 ] || { echo "FAIL: a living writer could not write all its records"; exit 1; }

python3 - "$work/serveur/RESULTAT.MAT" <<'PY'
import sys, collections
data = open(sys.argv[1], 'rb').read()
lines = data.split(b'\r\n')
if lines[-1] != b'':
    sys.exit('FAIL: the history does not end with a whole line')
lines = lines[:-1]
if len(lines) % 3:
    sys.exit('FAIL: %d lines: a record is cut' % len(lines))
seen = collections.Counter()
for i in range(0, len(lines), 3):
    a, b, c = lines[i:i + 3]
    if not a.startswith(b'debut ') or b != b'x' * 200 or c != b'fin ' + a[6:]:
        sys.exit('FAIL: torn record at line %d: %r' % (i + 1, (a[:40], b[:10], c[:40])))
    seen[a[6:]] += 1
# A record is written at least once: the killed writer may have been stopped after appending records
# waiting in its computer's list (its own or its neighbours') and before taking them out of it; they
# are then appended again. On the other computer nothing is written twice.
dup = [k for k, n in seen.items() if n > 1]
if any(not k.startswith(b'p1-') for k in dup):
    sys.exit('FAIL: records written twice: %r' % dup[:5])
for pc in (1, 2):
    for w in (1, 2, 3, 4):
        if (pc, w) == (1, 1):
            continue
        missing = [k for k in range(1, 501) if b'p%d-w%d %d' % (pc, w, k) not in seen]
        if missing:
            sys.exit('FAIL: writer p%d-w%d lost %d records' % (pc, w, len(missing)))
killed = sorted(int(k.split()[1]) for k in seen if k.startswith(b'p1-w1 '))
print('network folder: %d records whole; the killed writer wrote %d before it was killed; %d written twice by it'
      % (len(seen), len(killed), len(dup)))
PY

# The merge while the writers append.
mkdir -p "$work/serveur/Faits"
python3 - "$work/serveur/Faits" <<'PY'
import sys, os
# Two journals of 150000 answers each (6 MB): a merge far longer than a lock's 3 s on this share.
for name, start in (('Lea.txt', 0), ('L\u00e9a.txt', 30)):
    with open(os.path.join(sys.argv[1], name), 'wb') as f:
        lines = []
        for i in range(150000):
            day, sec = divmod(start * 86400 + i * 5, 86400)
            h, rest = divmod(sec, 3600)
            lines.append('2026-%02d-%02dT%02d:%02d:%02d;11;%d x %d;%d;%d;1;1500\r\n' % (
                1 + day // 28, 1 + day % 28, h, rest // 60, rest % 60, i % 10 + 1, i % 7 + 1,
                (i % 10 + 1) * (i % 7 + 1), (i % 10 + 1) * (i % 7 + 1)))
        f.write(''.join(lines).encode('utf-8'))
PY
lea=$(printf 'L\xc3\xa9a')
merge_poste() {
  local pc=$1
  unshare -up --fork bash -c '
    pc=$1; ajouteur=$2; fusionneur=$3; work=$4; lea=$5
    hostname "poste-$pc"
    export HOME="$work/home$pc" XDG_DATA_HOME="$work/home$pc/.local/share"
    cd "$work/pc$pc"
    pids=()
    for w in 1 2 3 4; do
      "$ajouteur" "Faits/$lea.txt" "j$pc-w$w" 100 attente & pids+=($!)
    done
    status=0
    if [ "$pc" = 1 ]; then
      sleep 0.5
      start=$SECONDS
      "$fusionneur" . Lea "$lea" || { echo "FAIL: the merge did not happen"; status=1; }
      echo "network folder: the merge took about $((SECONDS - start)) s"
    fi
    for p in "${pids[@]}"; do wait "$p" || status=1; done
    exit $status
  ' poste "$pc" "$ajouteur" "$fusionneur" "$work" "$lea"
}
status=0
merge_poste 1 & p1=$!
merge_poste 2 & p2=$!
wait $p1 || status=1
wait $p2 || status=1
[ $status = 0 ] || { echo "FAIL: a writer could not write all its records, or the merge failed"; exit 1; }

python3 - "$work/serveur/Faits" <<'PY'
import sys, os, collections
folder = sys.argv[1]
if os.path.exists(os.path.join(folder, 'Lea.txt')):
    sys.exit('FAIL: the merged journal is still there')
lines = open(os.path.join(folder, 'L\u00e9a.txt'), 'rb').read().split(b'\r\n')
if lines[-1] != b'':
    sys.exit('FAIL: the merged journal does not end with a whole line')
lines = lines[:-1]
answers = [l for l in lines if l.startswith(b'2026-')]
if len(answers) != 300000:
    sys.exit('FAIL: %d answers of the two journals instead of 300000' % len(answers))
seen = collections.Counter()
rest = [l for l in lines if not l.startswith(b'2026-')]
for i in range(0, len(rest), 3):
    a, b, c = rest[i:i + 3]
    if not a.startswith(b'debut ') or b != b'x' * 200 or c != b'fin ' + a[6:]:
        sys.exit('FAIL: torn record in the merged journal: %r' % ((a[:40], b[:10], c[:40]),))
    seen[a[6:]] += 1
missing = [(pc, w, k) for pc in (1, 2) for w in (1, 2, 3, 4) for k in range(1, 101)
           if seen[b'j%d-w%d %d' % (pc, w, k)] != 1]
if missing:
    sys.exit('FAIL: %d records lost or written twice during the merge, e.g. %r' % (len(missing), missing[:3]))
print('network folder: merged journal whole, 300000 answers and 800 records appended meanwhile, each once')
PY
