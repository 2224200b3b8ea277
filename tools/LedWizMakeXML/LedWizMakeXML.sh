#!/bin/sh
# LedWizMakeXML.sh EMULATOR: has the emulator write its game list in XML (its -listxml
# output) as "OmbrixMame.Xml" in the current folder, then creates the marker
# "completed.ledwiz" there. The list is written as "OmbrixMame.Xml.part" and renamed when
# it is complete, so an "OmbrixMame.Xml" that exists is whole. When the emulator fails,
# or this script is asked to end (SIGTERM, SIGINT, SIGHUP), the emulator is ended, the
# partial list removed and no marker made; the exit status is then not 0.
set -u
if [ "$#" -ne 1 ]; then
  echo "usage: LedWizMakeXML.sh EMULATOR" >&2
  exit 2
fi
rm -f completed.ledwiz
"$1" -listxml > OmbrixMame.Xml.part &
emulator=$!
trap 'kill "$emulator" 2>/dev/null; rm -f OmbrixMame.Xml.part; exit 143' TERM INT HUP
if wait "$emulator"; then
  mv -f OmbrixMame.Xml.part OmbrixMame.Xml && : > completed.ledwiz
else
  status=$?
  rm -f OmbrixMame.Xml.part
  exit "$status"
fi
