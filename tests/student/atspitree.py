#!/usr/bin/env python3
"""Reads an application's accessibility tree over AT-SPI, as a screen reader
does, and prints it as JSON: each object with its role, name, description,
whether it is showing, focused or focusable, and its children.

    atspitree.py APP            the tree of the application named APP
    atspitree.py APP press NAME  does the default action of the showing
                                 object named NAME, then prints the tree
Exit code 2 when the application is not on the bus."""
import json
import sys
import time

import pyatspi


def find_app(name):
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def node(acc, depth=0):
    states = acc.getState()
    item = {
        'role': acc.getRoleName(),
        'name': acc.name or '',
        'description': acc.description or '',
        'showing': states.contains(pyatspi.STATE_SHOWING),
        'focused': states.contains(pyatspi.STATE_FOCUSED),
        'focusable': states.contains(pyatspi.STATE_FOCUSABLE),
        'children': [],
    }
    try:
        item['actions'] = [acc.queryAction().getName(i) for i in range(acc.queryAction().nActions)]
    except NotImplementedError:
        item['actions'] = []
    if depth < 40:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                item['children'].append(node(child, depth + 1))
    return item


def press(acc, name):
    states = acc.getState()
    if acc.name == name and states.contains(pyatspi.STATE_SHOWING):
        action = acc.queryAction()
        action.doAction(0)
        return True
    return any(press(acc.getChildAtIndex(i), name) for i in range(acc.childCount)
               if acc.getChildAtIndex(i) is not None)


def main():
    app = find_app(sys.argv[1])
    if app is None:
        print(json.dumps({'error': 'application %s not found on the AT-SPI bus' % sys.argv[1]}))
        return 2
    if len(sys.argv) > 3 and sys.argv[2] == 'press':
        if not press(app, sys.argv[3]):
            print(json.dumps({'error': 'nothing showing is named %s' % sys.argv[3]}))
            return 1
        time.sleep(0.2)
    print(json.dumps(node(app)))
    return 0


sys.exit(main())
