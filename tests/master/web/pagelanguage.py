#!/usr/bin/env python3
"""The page in headless Chromium started with --lang=LANG at URL: reads its
fixed texts, tries a name that is too short, one that is taken and one that
the name rule refuses (the page shows the master's reason under the name box),
and writes what the page showed as JSON to OUT, with a screenshot SHOT.
Exit code 0 when the page could be read."""
import json
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

url, language, out, shot = sys.argv[1:5]

options = webdriver.ChromeOptions()
options.binary_location = '/usr/bin/chromium'
for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-dev-shm-usage',
             '--lang=' + language, '--user-data-dir=' + tempfile.mkdtemp(prefix='tessarin-chromium-')):
    options.add_argument(flag)
options.add_experimental_option('prefs', {'intl.accept_languages': language})
driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                       {'width': 1024, 'height': 768, 'deviceScaleFactor': 1, 'mobile': False})
try:
    driver.get(url)
    text = lambda id: driver.execute_script("return document.getElementById(arguments[0]).textContent", id)
    page = {
        'lang': driver.execute_script('return document.documentElement.lang'),
        'languages': driver.execute_script('return navigator.languages'),
        'nameprompt': text('nameprompt'),
        'joinbutton': text('joinbutton'),
        'headings': driver.execute_script(
            "return Array.from(document.querySelectorAll('#standbox th')).map((th) => th.textContent)"),
    }
    name = driver.find_element(By.ID, 'name')
    name.send_keys('ab')
    driver.find_element(By.ID, 'joinbutton').click()
    # The master applies the name rule and says why.
    end = time.time() + 20
    while time.time() < end and text('joinnote') == '':
        time.sleep(0.05)
    page['short'] = text('joinnote')
    name.clear()
    name.send_keys('Sam')
    driver.find_element(By.ID, 'joinbutton').click()
    # Turned away at the join: the page asks for a name again, with the
    # master's reason under the name box.
    end = time.time() + 20
    while time.time() < end and text('joinnote') in ('', page['short']):
        time.sleep(0.05)
    page['taken'] = text('joinnote')
    # A name the master's name rule refuses: its English reason, translated.
    name.clear()
    name.send_keys('Ann/Bee')
    driver.find_element(By.ID, 'joinbutton').click()
    end = time.time() + 20
    while time.time() < end and text('joinnote') in ('', page['taken']):
        time.sleep(0.05)
    page['refused'] = text('joinnote')
    driver.save_screenshot(shot)
finally:
    driver.quit()
with open(out, 'w', encoding='utf-8') as f:
    json.dump(page, f, ensure_ascii=False)
