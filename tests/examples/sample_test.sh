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
printf '{n}{bogus} ' >repeated.txt
printf '{\\rtf1{\\header Letterhead\\par}{\\footnote A}{\\footnote B}Dear \\{contact\\}.}' >furnished.rtf
printf '<p><img src="plan.png" alt="Plan">Dear {contact}.</p>' >linked.html
printf '\xee\x80\x80 is in no font.' >unknown.txt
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
# A problem of a field that repeats is told once, with how often it came.
expect 1 '1{*}*288{*} ' 'Data field error: unknown field bogus (288 times)' --database empty.db \
  --query 'with recursive r(n) as (select 1 union all select n + 1 from r where n < 288) select n from r' \
  repeated.txt out.txt
# What the template has and the report leaves out.
expect 1 "Dear Declan O'Neil." $'The template\'s page header is left out of the report\n'\
$'The template\'s 2 footnotes are left out of the report, with their marks' \
  furnished.rtf out.txt --query 'select * from customers where id = 2'
expect 1 "PlanDear Declan O'Neil." "The template's picture plan.png is left out of the report: *" \
  linked.html out.txt --query 'select * from customers where id = 2'
"$sample" unknown.txt unknown.pdf 2>errors && exit 1
[[ $(<errors) == "No installed font has the report's character U+E000: it is drawn as an empty box" ]]

expect 2 untouched 'usage: *' letter.txt
expect 2 untouched $'quillmark-sample: --query needs a value\nusage: *' letter.txt out.txt --query
expect 2 untouched $'quillmark-sample: unknown option --qurey\nusage: *' letter.txt out.txt --qurey x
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
expect 2 untouched 'quillmark-sample: out.xyz: a report ends in .qm, .txt, .html, .rtf, .docx or .pdf' \
  invoices.qm out.xyz
# The report never replaces its template, by whatever name.
for name in out.txt ./out.txt; do
  expect 2 untouched "quillmark-sample: $name: is the template, which the report would replace" \
    out.txt $name
done
ln -sf out.txt out-link.txt
expect 2 untouched 'quillmark-sample: out-link.txt: is the template, *' out.txt out-link.txt
expect 2 untouched 'quillmark-sample: drafts: is a folder, not a database' \
  letter.txt out.txt --database drafts
expect 2 untouched 'Internal error: Calls of the query function are nested too deeply' itself.txt out.txt
[[ ! -e missing.db && ! -e out.xyz ]]

# Progress shows on a terminal, where each report overwrites the last and the line is cleared at the
# end; elsewhere stderr stays quiet, as the cases above show.
script -qec "$sample invoices.qm out.txt" /dev/null >terminal
[[ $(<terminal) == $'\e[K'*'%'$'\r'*$'\e[K' ]]
