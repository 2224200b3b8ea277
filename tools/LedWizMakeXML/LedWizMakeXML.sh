#!/bin/sh
# LedWizMakeXML.sh EMULATOR: has the emulator write its game list in XML (its -listxml
# output) as "OmbrixMame.Xml" in the current folder, then creates the marker
# "completed.ledwiz" there. The list is written as "OmbrixMame.Xml.part" and renamed when
# it is complete, so an "OmbrixMame.Xml" that exists is whole. When the emulator fails,
# the partial list is removed, no marker is made and the emulator's status is returned.
set -u
if [ "$#" -ne 1 ]; then
  echo "usage: LedWizMakeXML.sh EMULATOR" >&2
  exit 2
fi
rm -f completed.ledwiz
if "$1" -listxml > OmbrixMame.Xml.part; then
  mv -f OmbrixMame.Xml.part OmbrixMame.Xml && : > completed.ledwiz
else
  status=$?
  rm -f OmbrixMame.Xml.part
  exit "$status"
fi
