#!/usr/bin/env bash
# Runs a command with a CUPS server of its own: cupsd on a socket in a
# fresh folder, with a queue, VorelPDF, that prints through CUPS-PDF (the
# PDF lands in the PDF folder of the submitting user's home, named after the
# job), one that rejects jobs, VorelRejecting, one for the command to
# delete, VorelGone, and one that takes a job but refuses a PDF document
# once it has it all, VorelNoPdf (its printer takes only CSS). VorelPDF
# has an instance, VorelPDF/grey, as lpoptions makes one (in the user's
# lpoptions; the client's own configuration folder, CUPS_SERVERROOT, is the
# run's, so that nothing reaches the system's).
# The command sees CUPS_SERVER, CUPS_SERVERROOT, VOREL_CUPS_PRINTER,
# VOREL_CUPS_INSTANCE, VOREL_CUPS_REJECTING, VOREL_CUPS_GONE,
# VOREL_CUPS_NO_PDF, VOREL_CUPS_OUTPUT and the server's process id,
# VOREL_CUPSD_PID (to stop and continue it). The server is stopped by its
# process id.
# Usage: cups.sh COMMAND [ARGUMENT...]
# Exits 77 (skipped) where CUPS-PDF cannot run: it needs cupsd run as root.
set -uo pipefail
if [ "$(id -u)" != 0 ] || [ ! -x /usr/sbin/cupsd ] || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
    echo "skipped: printing through CUPS-PDF needs cupsd and cups-pdf, run as root"
    exit 77
fi
# In the system's temporary folder, not the test's own: the server runs its
# filters as another user, who must reach these files.
root=$(mktemp -d /tmp/vorel-cups.XXXXXXXX)
mkdir -p "$root/etc/ppd" "$root/client" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log"
chmod -R a+rx "$root"
cat > "$root/etc/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
/usr/sbin/cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
cupsd=$!
stop() {
    kill -CONT "$cupsd" 2>/dev/null
    kill "$cupsd" 2>/dev/null
    wait "$cupsd" 2>/dev/null
    rm -rf "$root"
}
trap stop EXIT
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 50); do
    [ -S "$CUPS_SERVER" ] && break
    sleep 0.1
done
# CUPS-PDF's description, and one of a printer that takes CSS alone, a
# format nothing converts a PDF to.
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
sed 's/^\*NickName:.*/*NickName: "CSS only"\n*cupsFilter: "text\/css 0 -"/' "$ppd" > "$root/css-only.ppd"
for queue in VorelPDF VorelRejecting VorelGone VorelNoPdf; do
    [ $queue = VorelNoPdf ] && description=$root/css-only.ppd || description=$ppd
    if ! lpadmin -p $queue -E -v cups-pdf:/ -P "$description" 2>"$root/log/lpadmin"; then
        cat "$root/log/lpadmin" "$root/log/error_log" 2>/dev/null
        exit 1
    fi
done
cupsreject -r "kept shut by the test" VorelRejecting || exit 1
export CUPS_SERVERROOT=$root/client
lpoptions -p VorelPDF/grey -o print-color-mode=monochrome >/dev/null || exit 1
export VOREL_CUPS_PRINTER=VorelPDF VOREL_CUPS_INSTANCE=VorelPDF/grey VOREL_CUPS_REJECTING=VorelRejecting
export VOREL_CUPS_GONE=VorelGone VOREL_CUPS_NO_PDF=VorelNoPdf
export VOREL_CUPSD_PID=$cupsd
VOREL_CUPS_OUTPUT="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
export VOREL_CUPS_OUTPUT
# CUPS-PDF makes that folder when it is missing; it goes again if this run
# made it and left nothing in it.
[ -e "$VOREL_CUPS_OUTPUT" ] && made_output=no || made_output=yes
"$@"
status=$?
[ $made_output = yes ] && rmdir "$VOREL_CUPS_OUTPUT" 2>/dev/null
[ $status = 0 ] || tail -n 30 "$root/log/error_log" 2>/dev/null
exit $status
