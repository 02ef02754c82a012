#!/usr/bin/env bash
# The exit statuses and messages of quillmark-sample, and what each leaves in OUTPUT.
#   sample_test.sh SAMPLE DEMO
set -euo pipefail
sample=$1
demo=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# expect STATUS OUTPUT_PATTERN STDERR_PATTERN ARGUMENT...
expect() {
  local status=0
  echo untouched >out.txt
  "$sample" "${@:4}" 2>errors || status=$?
  [[ $status == "$1" && $(<out.txt) == $2 && $(<errors) == $3 ]] && return
  echo "quillmark-sample ${*:4} ended with status $status" >&2
  tail out.txt errors >&2
  exit 1
}

printf 'Dear {contact}.' >letter.txt
cp letter.txt letter.odt
cp letter.txt letter
mkdir drafts drafts.txt
printf '{=1.5 “0.00”} {=1.5 float ”0.00”}' >quoted.txt
printf 'This is no database, and no template either.' | tee damaged.db >damaged.qm
touch empty.db
cat >itself.txt <<'END'
{$set %t = "{'=query(""select 1"",%t,"""")'}}"}{'=query("select 1",%t,"")'}
END
"$demo" . >/dev/null

expect 0 "Dear Declan O'Neil." '' letter.txt out.txt --query 'select * from customers where id = 2'
expect 0 'Dear Zoë.' '' --database empty.db --query "select 'Zoë' as contact" letter.txt out.txt
expect 0 '*Invoice 1134*Total due*Invoice 1142*' '' invoices.qm out.txt

expect 1 'Dear {*contact*}.' 'Data field error: unknown field contact' \
  letter.txt out.txt --query 'select 1'
expect 1 'Dear {*}.' $'Data field error: *contact\nquillmark-sample: *record; --query SQL *' \
  letter.txt out.txt
expect 1 '1.5 1.5' \
  $'*“0.00”\n*”0.00”\nquillmark-sample: a format stands between straight double quotes: '\
'{price "0.00"}' quoted.txt out.txt
expect 1 '*' '*(no such table: customers)*' \
  letter.txt out.txt --database empty.db --query 'select * from customers'

expect 2 untouched 'usage: *' letter.txt
expect 2 untouched 'usage: *' letter.txt out.txt --query
expect 2 untouched 'usage: *' letter.txt out.txt --verbose
expect 2 untouched '*missing.txt*' missing.txt out.txt
for name in letter.odt letter; do
  expect 2 untouched "quillmark-sample: $name: *.qm, .txt, .html, .md, .rtf or .docx" $name out.txt
done
for name in drafts drafts.txt; do
  expect 2 untouched "quillmark-sample: $name: is a folder, not a template" $name out.txt
done
expect 2 untouched 'quillmark-sample: *' damaged.qm out.txt
expect 2 untouched '*not a database*' letter.txt out.txt --database damaged.db
expect 2 untouched '*unable to open*' letter.txt out.txt --database missing.db
expect 2 untouched '*out.xyz*' invoices.qm out.xyz
expect 2 untouched 'Internal error: Calls of the query function are nested too deeply' itself.txt out.txt
[[ ! -e missing.db && ! -e out.xyz ]]

# Progress shows on a terminal, where each report overwrites the last and the line is cleared at the
# end; elsewhere stderr stays quiet, as the cases above show.
script -qec "$sample invoices.qm out.txt" /dev/null >terminal
[[ $(<terminal) == $'\e[K'*'%'$'\r'*$'\e[K' ]]
