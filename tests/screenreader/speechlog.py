"""A speech server for the Orca screen reader that says nothing aloud and
writes each utterance, timed, to the file named by SPEECH_LOG, one line each:
"HH:MM:SS.mmm kind 'text'". Orca loads it by its module name (its folder is on
PYTHONPATH), so the file holds what a blind player would have heard, in order."""
import os
import time

from orca import speechserver

_LOG = os.environ.get("SPEECH_LOG", "speech.log")


def _write(kind, text):
    now = time.time()
    stamp = time.strftime("%H:%M:%S", time.localtime(now)) + ".%03d" % int((now % 1) * 1000)
    with open(_LOG, "a", encoding="utf-8") as log:
        log.write("%s %s %r\n" % (stamp, kind, text))


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "speechlog"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Speech log", "speechlog"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _write("speak", text)

    def speakCharacter(self, character, acss=None):
        _write("char", character)

    def speakKeyEvent(self, event, acss=None):
        _write("key", getattr(event, "event_string", str(event)))

    def stop(self):
        pass
