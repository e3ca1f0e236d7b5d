#!/usr/bin/python3
"""Checks vantrel-cli --trace=posthoc against the fields of Posthoc's own
example traces (format 1.4.0: version, views, pivot, events) and its
expansions against those of --trace --json. Posthoc itself does not run
here. Usage: posthoc_trace_test.py VANTREL_CLI"""

import json
import subprocess
import sys

import yaml

EVENT_TYPES = {"source", "destination", "generating", "expanding", "updating", "closing"}
SEARCHES = [
    ["--default"],
    ["--default", "--algorithm", "astar"],
    ["--default", "--algorithm", "dijkstra", "--rule", "octile"],
    ["--default", "--algorithm", "greedy"],
    ["--default", "--algorithm", "bfs"],
]


def run(cli, args):
    done = subprocess.run([cli] + args, capture_output=True, text=True, check=True)
    return done.stdout


def check_head(trace):
    assert trace["version"] == "1.4.0", trace["version"]
    (rect,) = trace["views"]["main"]
    assert rect["$"] == "rect"
    assert set(rect) == {"$", "fill", "width", "height", "x", "y"}, rect
    assert set(trace["pivot"]) == {"x", "y", "scale"}, trace["pivot"]


def check_events(events, columns, start, goal):
    assert events[0] == {"type": "source", "id": start[0] * columns + start[1], "x": start[1], "y": start[0]}
    assert events[1] == {"type": "destination", "id": goal[0] * columns + goal[1], "x": goal[1], "y": goal[0]}
    parents = {}
    open_ids = set()
    for event in events[2:]:
        assert event["type"] in EVENT_TYPES, event
        assert event["id"] == event["y"] * columns + event["x"], event
        if event["type"] in ("generating", "updating"):
            parents[event["id"]] = event["pId"]
            open_ids.add(event["id"])
        elif event["type"] == "expanding":
            assert event["id"] in open_ids, event
            assert parents[event["id"]] == event["pId"], event
        else:
            open_ids.discard(event["id"])
    assert events[2]["pId"] is None


def check_expansions(events, expansions, own):
    expanding = [event for event in events if event["type"] == "expanding"]
    closing = [event for event in events if event["type"] == "closing"]
    assert len(expanding) == len(expansions) == len(closing), (len(expanding), len(expansions))
    for number, (event, expansion) in enumerate(zip(expanding, expansions)):
        assert [event["y"], event["x"]] == expansion["cell"], (event, expansion)
        for key in ("g", "h", "f"):
            if key in event:
                assert event[key] == expansion[key], (key, event, expansion)
            else:
                # Posthoc leaves out a value the search never computed,
                # and the own search's start goes into its list unscored.
                assert expansion[key] is None or (own and number == 0 and expansion[key] == 0), (event, expansion)


def main():
    cli = sys.argv[1]
    for args in SEARCHES:
        trace = yaml.safe_load(run(cli, args + ["--trace=posthoc"]))
        record = json.loads(run(cli, args + ["--json", "--trace"]))
        check_head(trace)
        check_events(trace["events"], record["columns"], record["start"], record["goal"])
        check_expansions(trace["events"], record["expansions"], own=len(args) == 1)
        print("ok", " ".join(args), len(trace["events"]), "events")


if __name__ == "__main__":
    main()
