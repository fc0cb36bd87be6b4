#!/usr/bin/env bash
# A coroutine returning Task must take its parameters by value: a reference parameter may dangle once
# the coroutine first suspends (the caller's object can be replaced or destroyed while it waits).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort | xargs perl -0777 -ne '
    my $text = $_;
    $text =~ s{//[^\n]*}{}g;
    $text =~ s{/\*.*?\*/}{}gs;
    my @found;
    while ($text =~ /\bTask\s*(<(?:[^<>]++|(?1))*>)?\s+((?:\w+::)*\w+)\s*(\(((?:[^()]++|(?3))*)\))/g) {
        push @found, [$2, $4, $-[0]];
    }
    # Lambdas: (parameters) [mutable] -> Task<...>
    while ($text =~ /(\(((?:[^()]++|(?1))*)\))\s*(?:mutable\s*)?->\s*(?:engine::)?Task\b/g) {
        push @found, ["lambda", $2, $-[0]];
    }
    for my $hit (@found) {
        my ($name, $params, $at) = @$hit;
        (my $top = $params) =~ s/<(?:[^<>]++|(?0))*>//g;
        $top =~ s/\((?:[^()]++|(?0))*\)//g;
        next unless $top =~ /&/;
        my $line = 1 + (() = substr($text, 0, $at) =~ /\n/g);
        $params =~ s/\s+/ /g;
        print "$ARGV:$line: $name($params)\n";
    }' || true)
if [ -n "$bad" ]; then
    echo "Task functions taking a reference parameter (take them by value):"; echo "$bad"; exit 1
fi
